// Every binding the game's scenes and templates hold names an operation that
// exists on a component its target has, with an argument that fits; and a
// press whose binding does not is a failed press.
//
// The scenes hold most templates (the levels' content, the fighters' blades);
// the guards, the duel opponents and the fighters are made on demand, so the
// check is handed one of each, and a guard bound to a level's objectives.
#include <algorithm>

#include "content/bench/BenchScenes.h"
#include "content/fighters/FighterTemplates.h"
#include "content/fighters/GuardTemplates.h"
#include "content/gameplay/GameplayParts.h"
#include "engine/core/BindingCheck.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "game/level/GamePlayController.h"
#include "kit/character/Character.h"
#include "support/GameFixture.h"

using testsupport::GameFixture;
using SceneBindings = GameFixture;
using content::GuardKind;

namespace {

constexpr GuardKind kGuardKinds[] = {GuardKind::Guard, GuardKind::Captain, GuardKind::RoyalGuard, GuardKind::King};
constexpr int kFighters = 11;  // the fighters' figures, and the duel opponents that look like them

std::vector<engine::TemplateRef> OnDemandTemplates() {
    std::vector<engine::TemplateRef> made;
    for (GuardKind kind : kGuardKinds) made.push_back(content::MakeGuardTemplate(kind));
    for (int i = 0; i < kFighters; ++i) made.push_back(content::MakeDuelOpponentTemplate(i));
    for (int i = 0; i < kFighters; ++i) made.push_back(content::MakeFighterTemplate(i));
    return made;
}

}  // namespace

TEST_F(SceneBindings, EveryBindingOfEverySceneAndTemplateResolves) {
    options.moreScenes = content::bench::RegisterBenchScenes;
    StartGame();
    const std::vector<int> scenes = Engine().scenes().buildIndexes();
    EXPECT_EQ(scenes, (std::vector<int>{0, 1, 2, 8, 9, 10}))
        << "the loading scene, the main menu, the gameplay scene, the driver's sparring ring and the window's two "
           "bench scenes";
    const std::vector<engine::TemplateRef> onDemand = OnDemandTemplates();
    std::vector<std::string> checked;
    for (const std::string& problem : engine::CheckEveryBinding(Engine().scenes(), Engine().operations(), &checked))
        ADD_FAILURE() << problem;

    // What the walk must have reached: the gameplay scene (its cut-scene paths
    // call operations), each level's content, each kind of guard and opponent,
    // every fighter (its death event) and the blades they hold.
    for (const char* expected :
         {"scene 0 (Loading)", "scene 1 (MainMenu)", "scene 2 (GamePlay)", "scene 8 (Spar)", "scene 10 (CastleFight)",
          "template Level1", "template Level10",
          "template Guard", "template King", "template Opponent0", "template Opponent10", "template Fighter0",
          "template Fighter10", "template Shuriken"}) {
        const bool found = std::any_of(checked.begin(), checked.end(),
                                       [&](const std::string& c) { return c.rfind(expected, 0) == 0; });
        EXPECT_TRUE(found) << "the check never reached " << expected;
    }
}

TEST_F(SceneBindings, AGuardBoundToALevelsObjectivesResolvesAndAMisspeltDeathEventIsFound) {
    StartGame();
    std::shared_ptr<engine::GameObject> level = content::MakeLevelTemplates()[0]->buildUnplaced();
    ASSERT_NE(level->getComponent<GamePlayController>(), nullptr);
    for (GuardKind kind : kGuardKinds) {
        std::shared_ptr<engine::GameObject> guard = content::MakeGuardTemplate(kind)->buildUnplaced();
        content::BindGuardToObjectives(*guard, *level, true);
        EXPECT_EQ(engine::CheckBindings(*guard, Engine().operations()), std::vector<std::string>{})
            << content::StatsOf(kind).name;
    }

    std::shared_ptr<engine::GameObject> guard = content::MakeGuardTemplate(GuardKind::Guard)->buildUnplaced();
    kit::Character* character = guard->getComponentInChildren<kit::Character>();
    ASSERT_NE(character, nullptr);
    character->onDead.push_back({level->ref(), GamePlayController::kClassName, "EnemyDeid", {}});
    const std::vector<std::string> problems = engine::CheckBindings(*guard, Engine().operations());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("GamePlayController.EnemyDeid"), std::string::npos) << problems[0];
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
