// Every binding the game's scenes and templates hold names an operation that
// exists on a component its target has, with an argument that fits; and a
// press whose binding does not is a failed press.
#include "support/GameFixture.h"

#include "engine/core/BindingCheck.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

using testsupport::GameFixture;
using SceneBindings = GameFixture;

TEST_F(SceneBindings, EveryBindingOfEverySceneAndTemplateResolves) {
    StartGame();
    const std::vector<int> scenes = Engine().scenes().buildIndexes();
    EXPECT_EQ(scenes, (std::vector<int>{0, 1, 2})) << "the loading scene, the main menu and the gameplay scene";
    for (const std::string& problem : engine::CheckEveryBinding(Engine().scenes(), Engine().operations()))
        ADD_FAILURE() << problem;
}

TEST_F(SceneBindings, ThePressOfAMisspeltBindingFailsInTheDriver) {
    StartGame();
    engine::GameObject& menuRoot = *Find("Canvas/MenuRoot");
    auto& button = Find("Canvas")->createChild("Planted").addComponent<engine::Button>();
    button.bind(menuRoot, "HeaderMenuController", "ChangeMenuTitel", 12);
    std::string error;
    EXPECT_FALSE(TryRun("press Canvas/Planted", &error));
    EXPECT_EQ(error, "binding HeaderMenuController.ChangeMenuTitel: no operation HeaderMenuController.ChangeMenuTitel");
    EXPECT_TRUE(Logged(error));
}
