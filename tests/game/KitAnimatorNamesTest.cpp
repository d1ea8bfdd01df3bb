// The kit drives every figure's animator by name and listens for its events by
// name; the figures' animator is content. A name one side spells differently
// does nothing at all (no swing window opens, no sword is drawn), so each
// name the kit uses is looked up in the controller the figures are built with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/anim/FighterAnimator.h"
#include "engine/anim/AnimatorController.h"
#include "kit/core/AnimatorNames.h"

namespace {

using Type = engine::AnimatorController::ParameterType;
namespace names = kit::anim;

TEST(KitAnimatorNames, EveryParameterStateAndEventTheKitUsesIsOneTheFiguresAnimatorHas) {
    const engine::AnimatorController& c = *content::anim::FighterAnimatorController();

    struct Param {
        const char* name;
        Type type;
    };
    for (const Param& p : {Param{names::Speed, Type::Float}, Param{names::AttackSpeed, Type::Float},
                           Param{names::ClimbSpeed, Type::Float}, Param{names::IsGrounded, Type::Bool},
                           Param{names::IsClimbing, Type::Bool}, Param{names::IsArmed, Type::Bool},
                           Param{names::IsBlocking, Type::Bool}, Param{names::IsDead, Type::Bool},
                           Param{names::IsSwinging, Type::Bool}, Param{names::IsWindingUp, Type::Bool},
                           Param{names::IsStrongWindUp, Type::Bool}, Param{names::Dodge, Type::Trigger},
                           Param{names::Stagger, Type::Trigger}, Param{names::Recoil, Type::Trigger},
                           Param{names::Jump, Type::Trigger}, Param{names::Attack, Type::Trigger},
                           Param{names::StrongAttack, Type::Trigger}, Param{names::Hit, Type::Trigger},
                           Param{names::BlockHit, Type::Trigger}, Param{names::Draw, Type::Trigger},
                           Param{names::Sheathe, Type::Trigger}}) {
        const int index = c.parameterIndex(p.name);
        ASSERT_GE(index, 0) << "no parameter " << p.name;
        EXPECT_EQ(c.parameters()[static_cast<size_t>(index)].type, p.type) << p.name;
    }

    for (const char* state : {names::StateAttack1, names::StateAttack2, names::StateAttack3,
                              names::StateStrongAttack, names::StateHitReaction, names::StateDodge,
                              names::StateStagger, names::StateRecoil, names::StateWindUp, names::StateStrongWindUp}) {
        EXPECT_GE(c.stateIndex(0, state), 0) << "no state " << state << " in the whole-body layer";
        EXPECT_EQ(names::IsAttackState(state), std::string(state).rfind("Attack") != std::string::npos) << state;
    }

    const auto clips = c.clips();
    for (const char* event :
         {names::EventHitOpen, names::EventHitClose, names::EventChain, names::EventDraw, names::EventSheathe}) {
        const bool keyed = std::any_of(clips.begin(), clips.end(),
                                       [&](const engine::ClipRef& clip) { return clip->findEvent(event) != nullptr; });
        EXPECT_TRUE(keyed) << "no clip keys the event " << event;
    }
}

}  // namespace
