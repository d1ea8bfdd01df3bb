// A story level as the window draws it, played through the real menus: the
// cut scene's typed text and skip button, each dialog, the minimap with its
// ground, marks and arrow, and the HUD in play. The PNGs stay in
// <build>/artifacts/desktop for a person to look at.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <map>

#include "DesktopFixture.h"
#include "content/fighters/FightBars.h"
#include "kit/character/HealthBar.h"
#include "engine/render/Camera.h"
#include "game/level/HUD.h"
#include "engine/physics/CharacterMover.h"
#include "kit/ai/AIController.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/MinimapMarker.h"

namespace {

using namespace desktoptest;

const std::array<int, 3> kGold{242, 189, 64};

class LevelWindowTest : public DesktopTest {
protected:
    // The long slow-motion lead-ins need not be drawn: each picture is drawn when taken.
    void SetUp() override {
        DesktopTest::SetUp();
        drawEveryFrame_ = false;
    }
    void EnterFirstLevel() {
        Run("call HeaderMenuController.ChangeMenuTitle 3\nwait 0.4\npress Canvas/MenuRoot/LevelMenu/Levels/Level1\n"
            "wait 0.2\nexpect scene 2");
    }
    void SkipToPlay() {
        Run("wait 2.1\npress CutSceneController/SkipBtn\nwait 5.5\nexpect level.dialog objective\n"
            "press HUD/ObjectiveDialog/PlayBtn\nwait 0.5");
    }
    // The gold of a dialog's heading, as a share of its box.
    double GoldIn(const Picture& pic, const std::string& path) {
        return Share(pic, BoxOf(path), [](auto c) { return Near(c, kGold, 55); });
    }
    static bool Light(std::array<int, 3> c) { return c[0] + c[1] + c[2] > 560; }
    static bool Dark(std::array<int, 3> c) { return c[0] + c[1] + c[2] < 200; }
    // A map mark's pixel: its place on the map inside the map element's box.
    // A reference-frame rectangle as a picture's pixel box (no bars at 1280x720).
    static PixelBox PixelsOf(engine::Rect r, float inset) {
        return {static_cast<int>(r.x + inset), static_cast<int>(720 - r.y - r.h + inset),
                static_cast<int>(r.x + r.w - inset), static_cast<int>(720 - r.y - inset)};
    }
    static kit::AIController* FirstStanding(const std::vector<std::shared_ptr<engine::GameObject>>& objects) {
        for (const auto& o : objects) {
            if (!o->activeInHierarchy()) continue;
            if (auto* ai = o->getComponent<kit::AIController>(); ai && !ai->isDead) return ai;
            if (auto* found = FirstStanding(o->children())) return found;
        }
        return nullptr;
    }
    std::pair<int, int> MapPixel(const engine::MinimapMark& mark, PixelBox box) {
        return {box.x0 + static_cast<int>(mark.map.x * static_cast<float>(box.x1 - box.x0)),
                box.y1 - static_cast<int>(mark.map.y * static_cast<float>(box.y1 - box.y0))};
    }
};

TEST_F(LevelWindowTest, TheCutSceneTypesItsTextInItsBoxAndEachDialogReadsOverTheCastle) {
    EnterFirstLevel();
    Run("wait 4.2\nexpect active CutSceneController/TextBox true");
    Picture cut = Shot("level_cut_scene");
    PixelBox text = BoxOf("CutSceneController/TextBox/Text");
    EXPECT_GT(Share(cut, BoxOf("CutSceneController/TextBox", 12), Light), 0.5) << "a parchment box";
    EXPECT_GT(Share(cut, text, Dark), 0.005) << "with ink typed on it";
    EXPECT_GT(Share(cut, BoxOf("CutSceneController/SkipBtn", 8), [](auto c) { return Near(c, kGold, 70); }), 0.3)
        << "and the gold skip button";

    Run("press CutSceneController/SkipBtn\nwait 5.5\nexpect level.dialog objective");
    Picture objective = Shot("level_dialog_objective");
    EXPECT_GT(GoldIn(objective, "HUD/ObjectiveDialog/Heading"), 0.05);
    EXPECT_GT(Share(objective, BoxOf("HUD/ObjectiveDialog/ObjectiveText"), Light), 0.03) << "the mission is written";

    Run("press HUD/ObjectiveDialog/PlayBtn\nwait 0.5\npress HUD/PauseBtn\nwait 5.5\nexpect level.dialog paused");
    Picture paused = Shot("level_dialog_paused");
    EXPECT_GT(GoldIn(paused, "HUD/PausedDialog/Heading"), 0.02);
    for (const char* column : {"HUD/PausedDialog/Controls/Keyboard", "HUD/PausedDialog/Controls/Gamepad"})
        EXPECT_GT(Share(paused, BoxOf(column), Light), 0.03) << column << ": the controls are listed";

    Run("press HUD/PausedDialog/ResumeBtn\nwait 0.5");
    for (int i = 0; i < 4; ++i) Run("call GamePlayController.EnemyDied");
    Run("wait 5.5\nexpect level.dialog complete");
    Picture complete = Shot("level_dialog_complete");
    EXPECT_GT(GoldIn(complete, "HUD/CompleteDialog/Heading"), 0.05);
    EXPECT_GT(GoldIn(complete, "HUD/CompleteDialog/LevelBonus/Value"), 0.05) << "the bonus is written in gold";

    Run("call HUD.showLevelRateUsDialogWithDelay 0\nwait 5.5\nexpect level.dialog rateus");
    Picture rate = Shot("level_dialog_rateus");
    EXPECT_GT(GoldIn(rate, "HUD/RateUsDialog/Star3"), 0.2) << "the stars";
}

TEST_F(LevelWindowTest, TheFailedDialogReadsOverTheCastle) {
    EnterFirstLevel();
    SkipToPlay();
    Run("call HUD.showLevelFailedDialogWithDelay 0\nwait 5.5\nexpect level.dialog failed");
    Picture failed = Shot("level_dialog_failed");
    EXPECT_GT(GoldIn(failed, "HUD/FailedDialog/Heading"), 0.05);
    EXPECT_GT(Share(failed, BoxOf("HUD/FailedDialog/Message"), Light), 0.03);
}

TEST_F(LevelWindowTest, InPlayTheMinimapShowsTheGroundAGuardAndTheFightersArrowWithTheHud) {
    EnterFirstLevel();
    SkipToPlay();
    // Something to follow and a guard east of it, where the castle's middle is.
    auto* map = app_->engine().scenes().findPath("HUD/MiniMapPanel/MiniMap")->getComponent<engine::Minimap>();
    engine::GroundArea area = map->worldArea;
    engine::Vec3 middle{(area.minX + area.maxX) / 2, 0, (area.minZ + area.maxZ) / 2};
    engine::Scene& scene = *app_->engine().scenes().active();
    engine::GameObject& follow = scene.createRoot("Follow");
    follow.transform().setLocalPosition(middle);
    map->target = follow;
    engine::GameObject& guard = scene.createRoot("MapGuard");
    guard.transform().setLocalPosition(middle + engine::Vec3{12, 0, 0});
    guard.addComponent<engine::MinimapMarker>(engine::MapKind::Guard);
    Run("frames 2");

    Picture play = Shot("level_in_play");
    PixelBox mapBox = BoxOf("HUD/MiniMapPanel/MiniMap");
    // The ground: the castle's yard, paths and walls from above, more than one colour, each over a part of the map.
    std::map<int, int> colours;
    for (int y = mapBox.y0; y < mapBox.y1; ++y)
        for (int x = mapBox.x0; x < mapBox.x1; ++x) {
            auto c = play.at(x, y);
            ++colours[(c[0] / 32) * 64 + (c[1] / 32) * 8 + c[2] / 32];
        }
    int pixels = (mapBox.x1 - mapBox.x0) * (mapBox.y1 - mapBox.y0), parts = 0;
    for (auto& [colour, n] : colours) parts += n > pixels / 50;
    EXPECT_GE(parts, 2) << "the castle from above";
    auto marks = map->marks();
    ASSERT_EQ(marks.size(), 2u);
    auto [gx, gy] = MapPixel(marks[0], mapBox);
    EXPECT_GT(Share(play, {gx - 3, gy - 3, gx + 4, gy + 4}, [](auto c) { return c[0] > 170 && c[1] < 90 && c[2] < 90; }),
              0.5)
        << "a red guard east of the middle";
    auto [ax, ay] = MapPixel(marks[1], mapBox);
    EXPECT_GT(Share(play, {ax - 4, ay - 6, ax + 5, ay + 4}, [](auto c) { return Near(c, kGold, 70); }), 0.3)
        << "the gold arrow in the middle";
    EXPECT_GT(Share(play, BoxOf("HUD/KillCounter"), Light), 0.02) << "the kill display";
    EXPECT_GT(Share(play, BoxOf("HUD/PauseBtn", 20), Light), 0.05) << "the pause button's bars";
}

// The fighter handed to the level plays: its bars, a guard's bar over its head,
// the fighter's arrow on the minimap and the weapon button with the sword slot.
TEST_F(LevelWindowTest, TheFighterInPlayCarriesItsBarsAGuardsBarTheMapsArrowAndTheWeaponButton) {
    EnterFirstLevel();
    SkipToPlay();
    Run("tap Weapon\nwait 1.2");
    const engine::Camera* camera = engine::DrawnCamera(app_->engine().scenes());
    ASSERT_NE(camera, nullptr);
    // A guard of the level's, brought to stand in the fighter's view.
    auto* hud = app_->engine().scenes().findPath("HUD")->getComponent<HUD>();
    ASSERT_TRUE(hud && hud->mPlayer.get());
    engine::GameObject& fighter = *hud->mPlayer.get();
    ASSERT_TRUE(fighter.findChild("HealthBar")->getComponent<kit::HealthBar>()->shown)
        << "the fighter's own camera, with the fighter";
    kit::AIController* guard = FirstStanding(app_->engine().scenes().active()->roots());
    ASSERT_NE(guard, nullptr) << "the level has guards";
    engine::Vec3 ahead = camera->gameObject().transform().forward();
    ahead.y = 0;
    const engine::Vec3 there = fighter.transform().worldPosition() + ahead.normalized() * 5.0f;
    if (auto* mover = guard->gameObject().getComponent<engine::CharacterMover>()) mover->teleport(there);
    else guard->gameObject().transform().setWorldPosition(there);
    Run("frames 2");
    Picture play = Shot("level_fighter_in_play");
    auto bars = DrawnWorldBars();
    ASSERT_FALSE(bars.empty()) << "the guard in front carries a bar";

    auto red = [](auto c) { return c[0] > 150 && c[1] < 90 && c[2] < 90; };
    EXPECT_GT(Share(play, PixelsOf(content::kFighterHealthBar, 4), red), 0.8) << "the fighter's health";
    EXPECT_GT(Share(play, PixelsOf(content::kFighterStaminaBar, 3), [](auto c) { return Near(c, {245, 199, 56}, 50); }),
              0.8)
        << "and its stamina";
    EXPECT_GT(Share(play, PixelsOf(bars[0], 2), red), 0.5) << "the guard's bar over its head";

    auto* map = app_->engine().scenes().findPath("HUD/MiniMapPanel/MiniMap")->getComponent<engine::Minimap>();
    auto marks = map->marks();
    ASSERT_FALSE(marks.empty());
    auto [ax, ay] = MapPixel(marks.back(), BoxOf("HUD/MiniMapPanel/MiniMap"));
    EXPECT_GT(Share(play, {ax - 4, ay - 6, ax + 5, ay + 4}, [](auto c) { return Near(c, kGold, 70); }), 0.3)
        << "the fighter's gold arrow where the fighter is";

    // The weapon button is drawn with the drawn sword's face, and the equipment slot shows the sword in hand.
    Run("expect sprite HUD/ActionButtons/WeaponBtn weapon_drawn");
    EXPECT_GT(Share(play, BoxOf("HUD/ActionButtons/WeaponBtn", 12), Light), 0.003) << "the bare blade on its face";
    PixelBox slot = BoxOf("HUD/EquipmentPanel/Slot/Display", 6);
    std::map<int, int> colours;
    for (int y = slot.y0; y < slot.y1; ++y)
        for (int x = slot.x0; x < slot.x1; ++x) {
            auto c = play.at(x, y);
            ++colours[(c[0] / 32) * 64 + (c[1] / 32) * 8 + c[2] / 32];
        }
    EXPECT_GE(colours.size(), 6u) << "the sword's card, not an empty slot";
}

}  // namespace
#endif
