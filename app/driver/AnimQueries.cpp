/*
 * Answers the driver's anim query by finding an object by path and writing out the state and phase
 * of each layer of its pose animator.
 */
#include "app/driver/AnimQueries.h"

#include "app/GameApp.h"
#include "app/driver/Driver.h"
#include "engine/anim/PoseAnimator.h"
#include "engine/runtime/Engine.h"

namespace app {

void RegisterAnimQueries() {
    AddDriverQuery("anim", [](const std::string& path, std::string& error) -> std::optional<std::string> {
        engine::GameObject* o = engine::current().scenes().findPath(path);
        if (!o) {
            error = "no object at " + path;
            return std::nullopt;
        }
        auto* anim = o->getComponent<engine::PoseAnimator>();
        // An animator without a controller has no layers to read, so both cases get the same
        // error.
        if (!anim || !anim->controller()) {
            error = path + " has no pose animator playing";
            return std::nullopt;
        }
        std::string out;
        // Layers keep the controller's order, so a position in the answer identifies a layer.
        for (size_t l = 0; l < anim->controller()->layers().size(); ++l) {
            if (l) out += ", ";
            out += std::string(anim->currentState(l)) + " " + FormatFloat(static_cast<float>(anim->currentPhase(l)));
        }
        return out;
    });
}

}  // namespace app
