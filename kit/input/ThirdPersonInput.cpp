/*
 * Drives the fighter's controller once per frame: old input is cleared, the virtual InputHandle
 * reads the new, and UpdateFacing then picks the strafe direction. Facing comes last so that a
 * lock-on pressed or switched this frame already counts. The equipment and the lock-on are looked
 * up at each use, and their buttons do nothing when the object lacks them.
 */
#include "kit/input/ThirdPersonInput.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/items/ItemManager.h"
#include "kit/lockon/LockOn.h"

namespace kit {

void ThirdPersonInput::onCreate() {
    cc_ = gameObject().getComponent<ThirdPersonController>();
    if (!cc_) engine::logWarning("ThirdPersonInput: " + gameObject().path() + " has no ThirdPersonController to drive");
}

ItemManager* ThirdPersonInput::itemManager() const { return gameObject().getComponent<ItemManager>(); }
LockOn* ThirdPersonInput::lockOn() const { return gameObject().getComponent<LockOn>(); }

void ThirdPersonInput::onUpdate() {
    if (!cc_) return;
    // Cleared before the checks, so a locked or dead fighter does not go on with the last frame's
    // input.
    cc_->ClearInput();
    if (!InputAllowed() || cc_->isDead) {
        cc_->SetStrafeFacing(std::nullopt);
        return;
    }
    InputHandle();
    UpdateFacing();
}

void ThirdPersonInput::BaseInputHandle() {
    engine::Input& in = engine::input();
    cc_->SetMoveInput({in.getAxis(horizontalAxis), in.getAxis(verticalAxis)}, sprintInput.GetButton());
    if (jumpInput.GetButtonDown()) cc_->RequestJump();
    if (weaponInput.GetButtonDown())
        if (ItemManager* items = itemManager()) items->CycleWeapon();
    if (LockOn* lock = lockOn()) {
        if (lockOnInput.GetButtonDown()) lock->PressLock();
        if (switchTargetInput.GetButtonDown()) lock->SwitchTarget();
    }
}

void ThirdPersonInput::UpdateFacing() {
    LockOn* lock = lockOn();
    Character* target = lock ? lock->currentTarget() : nullptr;
    if (!target) {
        cc_->SetStrafeFacing(std::nullopt);
        return;
    }
    engine::Vec3 to = target->position() - cc_->position();
    // Height is dropped to keep the facing level. A target within about 1 cm horizontally gives no
    // usable direction, so strafing is released.
    to.y = 0;
    cc_->SetStrafeFacing(to.lengthSquared() > 1e-4f ? std::optional(to.normalized()) : std::nullopt);
}

}  // namespace kit
