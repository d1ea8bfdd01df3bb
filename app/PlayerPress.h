#pragma once
// A player's press of a button and drag of a slider on screen, by the object's
// path from a scene root, as the driver's `press` and `slide` and the campaign
// give them: refused while a full-screen ad covers the screen (AdScreen.h), when
// nothing is at the path or it is no button (slider), and as the control itself
// refuses (hidden, not interactable); a bound operation that cannot run fails it.
// Each returns false with the reason in `why`.
#include <string>

namespace engine {
class SceneManager;
}

namespace app {

bool PressAsPlayer(engine::SceneManager& scenes, const std::string& path, std::string& why);
bool SlideAsPlayer(engine::SceneManager& scenes, const std::string& path, float value, std::string& why);

}  // namespace app
