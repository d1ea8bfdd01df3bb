// Each level's cut scene played through the real scene without a touch: its
// camera flies the level's path, drawn over the fighter's camera and never
// inside a wall, each of the level's texts is shown in order, typed in full
// before its box goes, and the path's end leads to the objective dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CastleFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/level/CutSceneController.h"

namespace {

class CutScenePath : public testsupport::CastleFixture, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(CutScenePath, TheLevelsPathShowsEachTextInOrderAndEndsInTheObjectiveDialog) {
    const int level = GetParam();
    const content::LevelLayout layout = content::LoadLevelLayouts()[static_cast<size_t>(level)];
    EnterCastle(level);
    engine::GameObject* box = Find("CutSceneController/TextBox");
    engine::GameObject* camera = Find("CutSceneController/CutSceneCamera");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(camera, nullptr);
    const auto& text = Get<engine::Text>("CutSceneController/TextBox/Text")->text;

    std::vector<std::string> shown;  // each text as its box goes
    bool boxWasUp = false;
    int framesDrawnThroughThePath = 0;
    const int pathFrames = static_cast<int>((CutSceneController::kStartDelaySeconds + layout.cutSceneEnd + 0.5f) * 60);
    for (int frame = 0; frame < pathFrames && Query("level.dialog") != "objective"; ++frame) {
        Frames(1);
        const bool up = box->activeInHierarchy();
        if (boxWasUp && !up) shown.push_back(text);
        boxWasUp = up;
        if (engine::DrawnCamera(Engine().scenes()) != camera->getComponent<engine::Camera>()) continue;
        ++framesDrawnThroughThePath;
        const engine::Vec3 at = camera->transform().worldPosition();
        ASSERT_TRUE(engine::physics().overlapSphere(at, 0.2f, Solid()).empty())
            << "the camera is inside a wall " << Why(at) << " at frame " << frame;
    }
    const auto& texts = CutSceneController::cutSceneTexts[static_cast<size_t>(level)];
    std::vector<std::string> expected;
    for (const std::string& t : texts)
        if (!t.empty()) expected.push_back(t);
    EXPECT_EQ(shown, expected);
    EXPECT_GT(framesDrawnThroughThePath, static_cast<int>(layout.cutSceneEnd * 60) - 2)
        << "the cut-scene camera is drawn for the whole path";
    EXPECT_TRUE(Get<CutSceneController>("CutSceneController")->isCutSceneSkiped) << "the path's end closed it";
    WaitForDialog("objective");
    EXPECT_EQ(Query("camera"), "MainCamera") << "the fighter's camera is back";
}

INSTANTIATE_TEST_SUITE_P(Levels, CutScenePath, ::testing::Range(0, GameContants::Total_Levels),
                         [](const auto& info) { return "Level" + std::to_string(info.param + 1); });
