#include "game/menu/Loading.h"

#include "engine/core/Engine.h"

void Loading::onFirstUpdate() {
    startRoutine(LoadSceneInBackground(GameContants::currentScene));
    if (GameContants::isPrefInitialized) {
        // The ad manager shows its banner again here (it hid it when the menu or a level started).
    }
}

engine::Routine Loading::LoadSceneInBackground(int buildIndex) {
    auto load = engine::scenes().loadSceneAsync(buildIndex);
    // The loaded scene replaces this one by itself; waiting keeps this scene's
    // frame on screen until then.
    while (!load->done) co_await engine::NextFrame{};
}

void ChangeSceneThroughLoading(GameContants::SceneNames target) {
    GameContants::currentScene = static_cast<int>(target);
    engine::scenes().loadScene(static_cast<int>(GameContants::SceneNames::Loading));
}
