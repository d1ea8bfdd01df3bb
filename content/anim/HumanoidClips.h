#pragma once
// The humanoid rig's clips, made in code once and shared by every figure.
//
// Events keyed in them (names in kEvent...):
// - each attack: "Swing" as the blade starts to move fast, "HitOpen" and
//   "HitClose" around the part of the swing that can hurt; the first two of
//   the combo "Chain" where the next swing may start;
// - walk, run, sprint: "Footstep" as a foot lands (argument 0 left, 1 right);
//   land: "Footstep" on the impact; climb: "ClimbStep" at each reach;
// - shuriken throw: "ShurikenRelease" as the hand lets go, 0.5 s in (the throw
//   creates its blade half a second after it starts);
// - draw and sheathe: "Draw" when the hand closes on the holstered grip,
//   "Sheathe" when the blade is home (move the sword between holster and hand
//   then); the shop's presentation draws and sheathes too;
// - death: "BodyFall" as the body hits the ground.
//
// Attacks answer at once: the fighter's weak swings reach their wind-up in
// three frames and cut in the next few (CombatClips.cpp has the timings),
// then follow through before they settle back into the guard. Guards use
// the same swings, but first hold the swing's wind-up pose ("WindUp",
// "StrongWindUp") for as long as their cue lasts, so a player sees a blow
// coming. At its fastest a blade's tip moves about 70 units a second, more
// than a unit in a 60 Hz frame: a hit test should sweep the blade between
// frames (sample the clip at times in between with SamplingJob and
// LocalToModelJob) rather than look once.
#include <array>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace content::anim {

inline constexpr const char* kEventSwing = "Swing";
inline constexpr const char* kEventHitOpen = "HitOpen";
inline constexpr const char* kEventHitClose = "HitClose";
inline constexpr const char* kEventChain = "Chain";
inline constexpr const char* kEventFootstep = "Footstep";
inline constexpr const char* kEventClimbStep = "ClimbStep";
inline constexpr const char* kEventShurikenRelease = "ShurikenRelease";
inline constexpr const char* kEventDraw = "Draw";
inline constexpr const char* kEventSheathe = "Sheathe";
inline constexpr const char* kEventBodyFall = "BodyFall";

struct HumanoidClips {
    engine::ClipRef idle, idleArmed;
    engine::ClipRef walk, run, sprint;                 // loops, in step: feet land at 0 and half way
    engine::ClipRef walkArmed, runArmed, sprintArmed;  // the same with the sword held ready
    engine::ClipRef jump, fall, land, climb;
    std::array<engine::ClipRef, 3> combo;              // the weak attacks, in combo order
    engine::ClipRef strongAttack;
    engine::ClipRef windUp, strongWindUp;              // a guard's wind-up held, before each kind of swing
    engine::ClipRef block, blockHit, hitReaction, death;
    engine::ClipRef dodge, stagger, recoil;            // the dodge's step, reeling from a parry, a blow rebounding
    engine::ClipRef shurikenThrow, draw, sheathe;
    engine::ClipRef menuPlay, menuIdle;                // the shop's presentation and its stance after

    std::vector<engine::ClipRef> all() const;
};

// Made the first time it is asked for; the same clips for the whole run.
const HumanoidClips& HumanoidClipLibrary();

// The parts, by file.
void MakeLocomotionClips(HumanoidClips& clips);
void MakeCombatClips(HumanoidClips& clips);
void MakeActionClips(HumanoidClips& clips);  // jump, fall, land, climb, hit, death, throw, draw, sheathe
void MakeMenuClips(HumanoidClips& clips);

}  // namespace content::anim
