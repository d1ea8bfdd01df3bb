/*
 * Ties each scene's number and name to the function that builds it, so the scene manager can build
 * a scene asked for by number; a scene has to be registered before it is loaded.
 */
#include "content/Scenes.h"

#include "content/gameplay/GameplayScene.h"
#include "content/gameplay/SparScene.h"
#include "content/loading/LoadingScene.h"
#include "content/mainmenu/MainMenuScene.h"
#include "engine/core/Scene.h"
#include "game/state/GameContants.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
    using S = GameContants::SceneNames;
    // The enum's values are the scene numbers, so reordering it renumbers the scenes.
    scenes.registerBuilder(static_cast<int>(S::Loading), "Loading", BuildLoadingScene);
    scenes.registerBuilder(static_cast<int>(S::MainMenu), "MainMenu", BuildMainMenuScene);
    scenes.registerBuilder(static_cast<int>(S::GamePlay), "GamePlay", BuildGameplayScene);
    // The driver's measured fight (`spar`); no screen of the game leads there.
    scenes.registerBuilder(kSparScene, "Spar", BuildSparScene);
}

}  // namespace content
