/*
 * Switches the listed objects off and on by the drawn camera's priority, remembering in hidden_
 * what it switched off.
 */
#include "game/level/FighterViewOnly.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

void FighterViewOnly::onUpdate() {
    const engine::Camera* drawn = engine::DrawnCamera(engine::scenes());
    const bool show = !drawn || drawn->priority < engine::Camera::kCutScenePriority;
    if (show) {
        for (auto& ref : hidden_)
            if (engine::GameObject* o = ref.get()) o->setActive(true);
        hidden_.clear();
        return;
    }
    for (auto& ref : objects) {
        engine::GameObject* o = ref.get();
        // Skipping inactive objects keeps hidden_ free of repeats on later frames, and of objects
        // that something else hid.
        if (!o || !o->activeSelf()) continue;
        o->setActive(false);
        hidden_.push_back(ref);
    }
}
