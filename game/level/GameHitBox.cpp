/*
 * The kit's start runs first because it leaves the trigger volume off; switching the volume on
 * earlier would be undone.
 */
#include "game/level/GameHitBox.h"

#include "engine/physics/Collider.h"

void GameHitBox::Start() {
    kit::HitBox::Start();
    if (isShuriken)
        if (engine::Collider* volume = triggerVolume()) volume->setEnabled(true);
}
