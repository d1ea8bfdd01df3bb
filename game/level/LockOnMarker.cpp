/*
 * Looks the marker up by name on every call and keeps no pointer to it, because the marker comes
 * and goes during play.
 */
#include "game/level/LockOnMarker.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"

namespace {
engine::GameObject* FindMarker() { return engine::scenes().findWithName(kLockOnMarkerName); }
}  // namespace

void SetLockOnMarkerImage(bool enabled) {
    if (engine::GameObject* marker = FindMarker())
        if (auto* image = marker->getComponent<engine::Image>()) image->setEnabled(enabled);
}

void HideLockOnMarker() {
    if (engine::GameObject* marker = FindMarker()) marker->setActive(false);
}
