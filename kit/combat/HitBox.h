#pragma once
// A hit box: the trigger volume through which an attack object deals its
// damage (a sword's blade, a thrown blade). It sits on an object with a
// trigger Collider, under its attack object, and tells the attack object of
// everything that enters it.
//
// - Start (its creation) fetches the trigger volume, makes sure it is a
//   trigger on the "HitBox" layer, and switches it off: only the attack
//   object's window (the swing's "HitOpen" to "HitClose") switches it on.
//   Start is virtual: a hit box that must be live from its first frame
//   switches it on again there.
// - Physics sweeps a moving trigger along its way between two steps, so a
//   fast swing finds what it passes; whether that touch hurts is the attack
//   object's call.
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace kit {

class MeleeAttackObject;

class HitBox : public engine::Component {
    BK_COMPONENT(HitBox)
public:
    // Switches the trigger volume on or off (from the next physics step).
    void SetLive(bool live);
    bool live() const;
    engine::Collider* triggerVolume() const;

    void onCreate() override { Start(); }
    void onTriggerEnter(engine::GameObject& other) override;

protected:
    virtual void Start();
};

}  // namespace kit
