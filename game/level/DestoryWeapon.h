#pragma once
// A thrown blade (the fighter's shuriken): pushed forward by a steady 300
// m/s^2 along its own forward axis every physics step, able to hit once its
// release time has passed, it deals its attack object's damage to the first
// "Enemy" it touches (the guard's take-damage, no hit reaction) and goes at
// once; touching nothing, it goes after its lifetime.
//
// - Touches in the first `releaseTime` seconds, and touches of anything not
//   tagged "Enemy", change nothing: the blade flies on.
// - After its one hit it pushes no more and hits nothing more; it is removed
//   `0.001` s later (the first lifetime still runs; whichever ends first
//   removes it).
// - The damage is what `attackObject` holds at the moment of the hit (the
//   fighter's shuriken, as its loadout set it).
// - An "Enemy" without the kit's AI controller is a content error: logged,
//   and the blade flies on.
//
// (The class keeps the name the blade templates are made with.)
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"

namespace kit {
class MeleeAttackObject;
}

class DestoryWeapon : public engine::Component {
    BK_COMPONENT(DestoryWeapon)
public:
    static constexpr float kPush = 300;  // metres per second squared, along the blade's forward

    engine::SceneRef<kit::MeleeAttackObject> attackObject;
    float DestroyTime = 10;   // seconds
    float releaseTime = 0.2f; // seconds
    bool isReleased = false;
    bool isCollide = false;

    void onFirstUpdate() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::GameObject& other) override;

private:
    engine::Routine Release();
    engine::Routine DestroyAfter(float seconds);
};
