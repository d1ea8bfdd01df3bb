/*
 * Finds a control by its path and leaves the press or drag to the control, with one shared lookup
 * for both kinds.
 */
#include "app/PlayerPress.h"

#include "app/AdScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace app {

namespace {

// The control at `path`, unless an ad owns the screen or there is none.
template <class Control>
Control* Reach(engine::SceneManager& scenes, const std::string& path, const char* kind, std::string& why) {
    // The ad is checked before the path, so under an ad even a wrong path gets the ad as its
    // reason.
    if (AdOwnsInput()) {
        why = "refused: a full-screen ad covers the screen";
        return nullptr;
    }
    engine::GameObject* o = scenes.findPath(path);
    if (!o) {
        why = "no object at " + path;
        return nullptr;
    }
    auto* control = o->getComponent<Control>();
    if (!control) why = path + " is not a " + kind;
    return control;
}

}  // namespace

bool PressAsPlayer(engine::SceneManager& scenes, const std::string& path, std::string& why) {
    auto* button = Reach<engine::Button>(scenes, path, "button", why);
    // A null button stops the && before press, so the reason Reach wrote is the one the caller
    // reads.
    return button && button->press(&why);
}

bool SlideAsPlayer(engine::SceneManager& scenes, const std::string& path, float value, std::string& why) {
    auto* slider = Reach<engine::Slider>(scenes, path, "slider", why);
    return slider && slider->slide(value, &why);
}

}  // namespace app
