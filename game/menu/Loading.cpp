#include "game/menu/Loading.h"

#include "engine/runtime/Engine.h"
#include "game/ads/AdsManager.h"
#include "game/state/PlaySession.h"

void Loading::onFirstUpdate() {
    startRoutine(LoadSceneInBackground(session().currentScene));
    // Before the profile load there is no ad decision yet; afterwards the banner
    // that the menu or a level hid comes back here.
    if (session().isPrefInitialized)
        if (AdsManager* ads = AdsManager::Instance()) ads->showBannerAdIfHideAutomatically();
}

engine::Routine Loading::LoadSceneInBackground(int buildIndex) {
    auto load = engine::scenes().loadSceneAsync(buildIndex);
    // The loaded scene replaces this one by itself; waiting keeps this scene's
    // frame on screen until then.
    while (!load->done) co_await engine::NextFrame{};
}

void ChangeSceneThroughLoading(GameContants::SceneNames target) {
    session().currentScene = static_cast<int>(target);
    engine::scenes().loadScene(static_cast<int>(GameContants::SceneNames::Loading));
}
