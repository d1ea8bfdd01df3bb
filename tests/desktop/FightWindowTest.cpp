// A fight as the window draws it: the fighter with its sword drawn among
// guards in the small test arena, seen through the kit's camera. The PNGs
// stay in <build>/artifacts/desktop for a person to look at.
#ifdef BLADEKEEP_HAS_DESKTOP
#include "DesktopFixture.h"
#include "content/fighters/FightBars.h"
#include "engine/render/Sparks.h"
#include "kit/character/Character.h"
#include "kit/ai/AIController.h"
#include "kit/input/MeleeCombatInput.h"
#include "tests/support/FightArena.h"

namespace {

using namespace desktoptest;

constexpr int kArenaScene = 7;

class FightWindowTest : public DesktopTest {
protected:
    void ShowArena(const testsupport::ArenaPlan& plan) {
        auto& scenes = app_->engine().scenes();
        scenes.registerBuilder(kArenaScene, "Arena", [plan](engine::Scene& s) { testsupport::BuildArena(s, plan); });
        scenes.loadScene(kArenaScene);
        Run("frames 2");
    }
};

TEST_F(FightWindowTest, TheFighterSwingsAtGuardsThatCloseInAndTheBlowsRead) {
    testsupport::ArenaPlan plan;
    for (float x : {-2.5f, 0.0f, 2.5f}) {
        testsupport::ArenaGuard g;
        g.kind = x < 0 ? content::GuardKind::Captain : x > 0 ? content::GuardKind::RoyalGuard : content::GuardKind::Guard;
        g.position = {x, 0, 5};
        plan.guards.push_back(g);
    }
    ShowArena(plan);
    Run("tap Weapon\nwait 1.2");
    Picture ready = Shot("fight_ready");
    // The fighter stands in the lower middle of the picture, over the floor.
    PixelBox fighter{540, 330, 740, 700};
    EXPECT_LT(ShareChanged(ready, Shot("fight_ready_again"), fighter), 0.05) << "still, it draws the same";
    Run("tap RB\nwait 0.45");
    Picture swing = Shot("fight_swing");
    EXPECT_GT(ShareChanged(ready, swing, fighter), 0.03) << "the swing moves the fighter's body and blade";
    Run("wait 2");
    Picture closing = Shot("fight_guards_close_in");
    EXPECT_GT(ShareChanged(ready, closing, {0, 200, 1280, 600}), 0.02) << "the guards came on";
}

// A reference-frame rectangle as a picture's pixel box (no bars at 1280x720).
PixelBox PixelsOf(engine::Rect r, float inset) {
    // Rectangles measure y up from the bottom and pictures down from the top, so the rectangle's
    // upper edge becomes y0. The inset trims every side: x 20, y 600, w 200, h 20 with inset 4
    // gives columns 24 to 216 and rows 104 to 116.
    return {static_cast<int>(r.x + inset), static_cast<int>(720 - r.y - r.h + inset), static_cast<int>(r.x + r.w - inset),
            static_cast<int>(720 - r.y - inset)};
}
bool Red(std::array<int, 3> c) { return c[0] > 150 && c[1] < 90 && c[2] < 90; }

TEST_F(FightWindowTest, HealthBarsReadOverTheGuardsHeadsAndTheFightersEmptyAsItIsHurt) {
    testsupport::ArenaPlan plan;
    for (float x : {-1.5f, 1.5f}) {
        testsupport::ArenaGuard g;
        g.position = {x, 0, 6};
        g.tune = [](kit::AIController& ai) { ai.sightRange = 0, ai.hearingRange = 0; };
        plan.guards.push_back(g);
    }
    ShowArena(plan);
    Picture full = Shot("fight_health_bars");
    auto bars = DrawnWorldBars();
    ASSERT_EQ(bars.size(), 2u);
    for (const engine::Rect& bar : bars) EXPECT_GT(Share(full, PixelsOf(bar, 3), Red), 0.5) << "a full bar over a guard";
    PixelBox fighter = PixelsOf(content::kFighterHealthBar, 4);
    EXPECT_GT(Share(full, fighter, Red), 0.8) << "the fighter's full health";

    auto* me = app_->engine().scenes().findPath("Fighters/Fighter0")->getComponent<kit::Character>();
    kit::Damage blow;
    blow.damageValue = static_cast<int>(me->maxHealth / 2);
    blow.ignoreDefense = true;
    me->TakeDamage(blow);
    Run("frames 1");
    Picture hurt = Shot("fight_fighter_hurt");
    int mid = (fighter.x0 + fighter.x1) / 2;
    EXPECT_GT(Share(hurt, {fighter.x0, fighter.y0, mid - 4, fighter.y1}, Red), 0.8) << "the left half stays";
    EXPECT_LT(Share(hurt, {mid + 4, fighter.y0, fighter.x1, fighter.y1}, Red), 0.1) << "the right half is spent";
}

TEST_F(FightWindowTest, ABlowThatLandsSparksWhereItLandsAndFlashesTheStruckBody) {
    testsupport::ArenaPlan plan;
    testsupport::ArenaGuard g;
    g.position = {2.2f, 0, 4};  // to the right of the fighter, clear of its body in the picture
    g.tune = [](kit::AIController& ai) { ai.sightRange = 0, ai.hearingRange = 0; };  // it stays put
    plan.guards.push_back(g);
    ShowArena(plan);
    auto& scenes = app_->engine().scenes();
    auto* guard = scenes.findPath("Guards")->child(0).getComponent<kit::Character>();
    const engine::Camera* camera = engine::DrawnCamera(scenes);
    ASSERT_TRUE(guard && camera);
    Picture before = Shot("fight_before_blow");
    // A blow from the fighter's side at chest height: the sparks fly back toward the fighter, off the guard's body.
    kit::Damage blow;
    blow.damageValue = 10;
    blow.ignoreDefense = true;
    blow.senderPosition = {0, 0, 0};
    blow.hitPoint = guard->position() + engine::Vec3{0, 1.2f, -0.6f};
    guard->TakeDamage(blow);
    Run("frames 2");
    Picture struck = Shot("fight_blow_sparks");
    const engine::ScreenPoint at = camera->worldToScreen(guard->sparks()->all().back().position);
    ASSERT_TRUE(at.onScreen);
    const int x = static_cast<int>(at.position.x), y = static_cast<int>(720 - at.position.y);
    auto bright = [](std::array<int, 3> c) { return c[0] > 230 && c[1] > 200; };
    const PixelBox spot{x - 45, y - 40, x - 4, y + 20};  // beside the contact, toward the fighter
    EXPECT_GT(Share(struck, spot, bright), Share(before, spot, bright) + 0.05) << "sparks where the blow landed";
    // The body flashes: the guard's figure is lighter than it was, head to feet.
    const engine::ScreenPoint feet = camera->worldToScreen(guard->position());
    const engine::ScreenPoint head = camera->worldToScreen(guard->headPosition());
    const PixelBox body{static_cast<int>(feet.position.x) - 25, static_cast<int>(720 - head.position.y),
                        static_cast<int>(feet.position.x) + 25, static_cast<int>(720 - feet.position.y)};
    EXPECT_GT(MeanLuminance(struck, body), MeanLuminance(before, body) + 20) << "a white flash on the struck body";
    Run("wait 0.8");
    Picture after = Shot("fight_after_blow");
    EXPECT_LT(Share(after, spot, bright), Share(before, spot, bright) + 0.02) << "the sparks have died";
    EXPECT_NEAR(MeanLuminance(after, body), MeanLuminance(before, body), 8) << "and the flash has gone";
}

}  // namespace
#endif
