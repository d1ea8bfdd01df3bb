#pragma once
// A measured fight for the driver's `spar N DIST [still]`: the dungeon arena
// with the selected fighter (its loadout from the profile, as a level has it)
// south of the middle facing north, and N guards of the Guard template's
// stats DIST metres in front of it, facing it, roots named Sparring1..SparringN
// (several stand on an arc of that radius, 1.2 m apart). `still` guards are
// sparring dummies: they stand, take blows and start nothing. The fighter is a
// root named as in a level ("Fighter0"), seen through its own camera.
//
// Never reached from the game's flow: the driver loads it with the plan it is
// given (SparPlan, a game service of the run, read when the scene is built),
// having put the run's session in play (the fighter's input is read) and in
// the arena's mode (the guards' health is the template's at any difficulty).
namespace engine {
class Scene;
}

namespace content {

inline constexpr int kSparScene = 8;

struct SparPlan {
    int guards = 1;
    float distance = 1.5f;  // metres from the fighter's feet to each guard's
    bool still = false;
};

void BuildSparScene(engine::Scene& scene);
// The fighter it builds: the saved selection (0 when that is out of range).
int SparringFighter();

}  // namespace content
