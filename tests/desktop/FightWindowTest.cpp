// A fight as the window draws it: the fighter with its sword drawn among
// guards in the small test arena, seen through the kit's camera. The PNGs
// stay in <build>/artifacts/desktop for a person to look at.
#ifdef BLADEKEEP_HAS_DESKTOP
#include "DesktopFixture.h"
#include "kit/ai/AIController.h"
#include "kit/melee/MeleeCombatInput.h"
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
    // How much of a box differs between two pictures.
    static double Changed(const Picture& a, const Picture& b, PixelBox box) {
        int n = 0, total = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                ++total;
                auto p = a.at(x, y), q = b.at(x, y);
                n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
            }
        return total ? static_cast<double>(n) / total : 0;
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
    EXPECT_LT(Changed(ready, Shot("fight_ready_again"), fighter), 0.05) << "still, it draws the same";
    Run("tap RB\nwait 0.45");
    Picture swing = Shot("fight_swing");
    EXPECT_GT(Changed(ready, swing, fighter), 0.03) << "the swing moves the fighter's body and blade";
    Run("wait 2");
    Picture closing = Shot("fight_guards_close_in");
    EXPECT_GT(Changed(ready, closing, {0, 200, 1280, 600}), 0.02) << "the guards came on";
}

}  // namespace
#endif
