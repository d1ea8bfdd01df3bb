// A duel's count-down as the window draws it, entered through the real
// dungeon panel: the count over the arena through the intro camera, the
// fighter and the chosen opponent in the picture, the on-screen controls
// held back until the fight. The PNGs stay in <build>/artifacts/desktop.
#ifdef BLADEKEEP_HAS_DESKTOP
#include "DesktopFixture.h"
#include "engine/render/Camera.h"
#include "game/dungeon/DungeonLoader.h"
#include "game/level/HUD.h"

namespace {

using namespace desktoptest;

constexpr const char* kCount = "HUD/CountDownPanel/CounterText";

class DuelWindowTest : public DesktopTest {
protected:
    // The dungeon panel's twenty-second countdown need not be drawn.
    void SetUp() override {
        DesktopTest::SetUp();
        drawEveryFrame_ = false;
    }
    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* o = app_->engine().scenes().findPath(path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    // A picture with one object shown or hidden for it, put back after.
    Picture ShotWith(const std::string& path, bool active, const std::string& name) {
        engine::GameObject& o = Find(path);
        const bool was = o.activeSelf();
        o.setActive(active);
        Picture pic = Shot(name);
        o.setActive(was);
        return pic;
    }
    // Where a character stands in the picture: from its feet to its head, as wide as it is tall / 3.
    PixelBox BodyBox(const engine::GameObject& who) {
        const engine::Camera* camera = engine::DrawnCamera(app_->engine().scenes());
        const engine::Vec3 feet = who.transform().worldPosition();
        engine::ScreenPoint low = camera->worldToScreen(feet), high = camera->worldToScreen(feet + engine::Vec3{0, 1.8f, 0});
        EXPECT_TRUE(low.onScreen && high.onScreen) << who.name() << " is in the picture";
        const float tall = high.position.y - low.position.y, half = std::max(6.0f, tall / 6);
        return {static_cast<int>(low.position.x - half), static_cast<int>(720 - high.position.y),
                static_cast<int>(low.position.x + half), static_cast<int>(720 - low.position.y)};
    }
};

bool Gold(std::array<int, 3> c) { return Near(c, {242, 189, 64}, 60); }

TEST_F(DuelWindowTest, TheCountDownReadsLargeOverTheArenaWithBothFightersInViewAndNoControls) {
    Run("call HeaderMenuController.ChangeMenuTitle 4\nwait 1.5\npress Canvas/MenuRoot/DungeonMenu/Opponents/Opponent1\n"
        "expect dungeon.position 1\nwait 19\nwaitfor 5 scene 2\nframes 2\nexpect text " + std::string(kCount) + " 3");
    const engine::Camera* camera = engine::DrawnCamera(app_->engine().scenes());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name(), "StartingCamera") << "the intro camera shows the arena";

    Picture three = Shot("duel_count_3");
    PixelBox count = BoxOf(kCount);
    EXPECT_GE(count.y1 - count.y0, 150) << "large";
    EXPECT_NEAR((count.x0 + count.x1) / 2, 640, 4) << "centred";
    EXPECT_GT(Share(three, count, Gold), 0.015) << "the gold count";
    Picture bare = ShotWith("HUD/CountDownPanel", false, "duel_count_bare");
    EXPECT_GT(ShareChanged(three, bare, count), 0.05) << "the count stands out from the arena behind it";
    PixelBox bandEnd = BoxOf("HUD/CountDownPanel", 10);
    bandEnd.x1 = bandEnd.x0 + 200;
    EXPECT_LT(MeanLuminance(three, bandEnd), MeanLuminance(bare, bandEnd) - 4) << "on a band that darkens the wall";

    // The controls are held back: drawn, they would change the picture where they sit.
    struct Control {
        const char* shown;  // what the HUD hides
        const char* at;     // and a piece of it to look at
    };
    for (Control c : {Control{"HUD/MoveStick", "HUD/MoveStick"}, Control{"HUD/ActionButtons", "HUD/ActionButtons/WeakAttackBtn"},
                      Control{"HUD/PauseBtn", "HUD/PauseBtn"}}) {
        EXPECT_FALSE(Find(c.at).activeInHierarchy()) << c.at;
        Picture shown = ShotWith(c.shown, true, "duel_count_with_control");
        EXPECT_GT(ShareChanged(three, shown, BoxOf(c.at, 10)), 0.1) << c.at << " would show; it is not drawn";
    }

    Run("wait 5\nexpect text " + std::string(kCount) + " Fight!");
    Picture fight = Shot("duel_count_fight");
    EXPECT_GT(ShareChanged(three, fight, count), 0.05) << "\"3\" became \"Fight!\"";
    EXPECT_GT(Share(fight, count, Gold), 0.06) << "the longer word in gold";

    // Both fighters are in the picture where they stand: taken away, the picture changes there.
    auto* hud = Find("HUD").getComponent<HUD>();
    auto* loader = Find("HUD").getComponent<DungeonLoader>();
    ASSERT_TRUE(hud && loader && hud->mPlayer.get() && loader->currentEnemy.get());
    struct Body {
        engine::GameObject* who;
        const char* name;
    };
    for (Body b : {Body{hud->mPlayer.get(), "fighter"}, Body{loader->currentEnemy.get(), "opponent"}}) {
        PixelBox box = BodyBox(*b.who);
        const bool was = b.who->activeSelf();
        b.who->setActive(false);
        Picture without = Shot(std::string("duel_without_") + b.name);
        b.who->setActive(was);
        EXPECT_GT(ShareChanged(fight, without, box), 0.15) << "the " << b.name << " is drawn where it stands";
    }
}

}  // namespace
#endif
