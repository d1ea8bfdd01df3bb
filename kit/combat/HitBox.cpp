/*
 * Keeps an object's collider as a switchable trigger and passes what enters it to the nearest
 * attack object at or above it. The collider's own enabled flag is the only state, so live()
 * cannot disagree with it.
 */
#include "kit/combat/HitBox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "kit/combat/MeleeAttackObject.h"
#include "kit/core/KitLayers.h"

namespace kit {

engine::Collider* HitBox::triggerVolume() const { return gameObject().getComponent<engine::Collider>(); }

void HitBox::Start() {
    engine::Collider* volume = triggerVolume();
    if (!volume) {
        engine::logWarning("HitBox: " + gameObject().path() + " has no collider to hit with");
        return;
    }
    volume->isTrigger = true;
    // Only a collider still on layer 0 is moved; a layer chosen beforehand stays.
    if (volume->layer == 0) volume->layer = LayerIndex(layer::HitBox);
    volume->setEnabled(false);
}

void HitBox::SetLive(bool on) {
    if (engine::Collider* volume = triggerVolume()) volume->setEnabled(on);
}

bool HitBox::live() const {
    engine::Collider* volume = triggerVolume();
    return volume && volume->enabled();
}

void HitBox::onTriggerEnter(engine::GameObject& other) {
    if (auto* attack = gameObject().getComponentInParent<MeleeAttackObject>()) attack->OnHit(*this, other);
}

}  // namespace kit
