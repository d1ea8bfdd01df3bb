#pragma once
// The names the kit drives a figure's animator by (engine::AnimatorParameters)
// and the events it listens for. The figures' animator controller is content;
// this is the contract between the two, and every name here must be one it
// declares.
#include <string_view>

#include "engine/core/AnimatorParameters.h"

namespace kit::anim {

// Floats.
inline constexpr const char* Speed = "Speed";              // ground speed, metres per second
inline constexpr const char* AttackSpeed = "AttackSpeed";  // 1 plays the swings at their own pace
inline constexpr const char* ClimbSpeed = "ClimbSpeed";    // 0 holds still on a ladder
// Bools.
inline constexpr const char* IsGrounded = "IsGrounded";
inline constexpr const char* IsClimbing = "IsClimbing";
inline constexpr const char* IsArmed = "IsArmed";
inline constexpr const char* IsBlocking = "IsBlocking";
inline constexpr const char* IsDead = "IsDead";
inline constexpr const char* IsSwinging = "IsSwinging";              // the fighter's swing plays: the upper body's draw gives way
inline constexpr const char* IsWindingUp = "IsWindingUp";            // a guard holds its sword up: a weak blow is coming
inline constexpr const char* IsStrongWindUp = "IsStrongWindUp";      // ... a strong one
// Triggers.
inline constexpr const char* Jump = "Jump";
inline constexpr const char* Attack = "Attack";              // the next weak swing of the combo
inline constexpr const char* StrongAttack = "StrongAttack";
inline constexpr const char* Hit = "Hit";                    // a hit reaction
inline constexpr const char* BlockHit = "BlockHit";          // a blow on the block (a parry too)
inline constexpr const char* Dodge = "Dodge";                // the dodge's step
inline constexpr const char* Stagger = "Stagger";            // reeling from a parry
inline constexpr const char* Recoil = "Recoil";              // a blow rebounding off a block
inline constexpr const char* Draw = "Draw";
inline constexpr const char* Sheathe = "Sheathe";

// Events keyed in the clips.
inline constexpr const char* EventHitOpen = "HitOpen";    // a swing's blade can hurt from here...
inline constexpr const char* EventHitClose = "HitClose";  // ...to here; from here the swing may be left for a block or a dodge
inline constexpr const char* EventChain = "Chain";        // the combo's next swing may start from here
inline constexpr const char* EventDraw = "Draw";          // the hand closes on the holstered grip
inline constexpr const char* EventSheathe = "Sheathe";    // the blade is home

// States of the whole-body layer (0) the kit recognises.
inline constexpr const char* StateAttack1 = "Attack1";
inline constexpr const char* StateAttack2 = "Attack2";
inline constexpr const char* StateAttack3 = "Attack3";
inline constexpr const char* StateStrongAttack = "StrongAttack";
inline constexpr const char* StateHitReaction = "HitReaction";
inline constexpr const char* StateDodge = "Dodge";
inline constexpr const char* StateStagger = "Stagger";
inline constexpr const char* StateRecoil = "Recoil";
inline constexpr const char* StateWindUp = "WindUp";
inline constexpr const char* StateStrongWindUp = "StrongWindUp";

// True for a state of layer 0 in which a swing plays.
bool IsAttackState(std::string_view state);

// The parameters above as found on one figure's animator: found once when a
// character binds its animator (Character::animatorIds()), then every set
// goes by id. Until found, each goes by its name.
struct AnimatorIds {
    engine::ParameterId Speed{anim::Speed}, AttackSpeed{anim::AttackSpeed}, ClimbSpeed{anim::ClimbSpeed};
    engine::ParameterId IsGrounded{anim::IsGrounded}, IsClimbing{anim::IsClimbing}, IsArmed{anim::IsArmed},
        IsBlocking{anim::IsBlocking}, IsDead{anim::IsDead}, IsSwinging{anim::IsSwinging}, IsWindingUp{anim::IsWindingUp},
        IsStrongWindUp{anim::IsStrongWindUp};
    engine::ParameterId Jump{anim::Jump}, Attack{anim::Attack}, StrongAttack{anim::StrongAttack}, Hit{anim::Hit},
        BlockHit{anim::BlockHit}, Draw{anim::Draw}, Sheathe{anim::Sheathe}, Dodge{anim::Dodge},
        Stagger{anim::Stagger}, Recoil{anim::Recoil};

    static AnimatorIds FoundOn(const engine::AnimatorParameters& animator);
};

}  // namespace kit::anim
