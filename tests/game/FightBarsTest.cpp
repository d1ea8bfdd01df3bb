// The fight's bars as the kit decides them, headless: which guards carry a bar
// over their heads (near enough, in view, not behind a wall, standing), the
// fighter's own health and stamina, and a cut scene's camera showing the scene
// bare; the driver's `print bars` tells the same.
#include <gtest/gtest.h>

#include "content/fighters/FightBars.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "kit/character/HealthBar.h"
#include "tests/support/FightFixture.h"

namespace {

using engine::Vec3;
using kit::HealthBar;

class FightBars : public testsupport::FightFixture {
protected:
    void StartWithGuardsAt(const std::vector<Vec3>& places, std::vector<Wall> walls = {}) {
        Plan plan;
        for (Vec3 at : places) {
            GuardPlan g;
            g.position = at;
            g.tune = [](kit::AIController& ai) { ai.sightRange = 0, ai.hearingRange = 0; };  // they stay put
            plan.guards.push_back(g);
        }
        plan.walls = std::move(walls);
        StartArena(plan);
        Frames(2);
    }
    static HealthBar& BarOf(kit::Character& c) {
        return *c.gameObject().findChild("HealthBar")->getComponent<HealthBar>();
    }
    HealthBar& FighterBar(const char* name) { return *Find(FighterPath() + "/" + name)->getComponent<HealthBar>(); }
    // Which of the guards, in the plan's order, show their bar now.
    std::vector<bool> GuardsShowing() {
        std::vector<bool> out;
        for (kit::AIController* g : Guards()) out.push_back(BarOf(*g).shown);
        return out;
    }
    static void Hurt(kit::Character& c, int points) {
        kit::Damage blow;
        blow.damageValue = points;
        blow.ignoreDefense = true;
        c.TakeDamage(blow);
    }
};

TEST_F(FightBars, NearGuardsInViewCarryTheirHealthOverTheirHeadsSmallerFartherAndTheFallenNone) {
    // Two in front at 6 and 10 m, one too far to read, one behind the camera, one too near it.
    StartWithGuardsAt({{-1.5f, 0, 6}, {1.5f, 0, 10}, {0, 0, 28}, {0, 0, -12}});
    EXPECT_EQ(GuardsShowing(), (std::vector<bool>{true, true, false, false}));
    auto guards = Guards();
    HealthBar &near = BarOf(*guards[0]), &far = BarOf(*guards[1]);
    EXPECT_EQ(near.place, engine::WorldBar::Place::World);
    EXPECT_LT(engine::distance(near.worldPosition, guards[0]->headPosition()), 1e-3f) << "over the head";
    EXPECT_FLOAT_EQ(near.fraction, 1);
    EXPECT_GT(near.size.x, far.size.x) << "the farther bar is smaller";
    EXPECT_FLOAT_EQ(near.opacity, 1);

    Hurt(*guards[0], 30);
    Frames(1);
    EXPECT_NEAR(near.fraction, 1 - 30 / guards[0]->maxHealth, 1e-4);
    Hurt(*guards[0], 10000);
    Frames(1);
    EXPECT_FALSE(near.shown) << "a fallen guard has no bar";
    EXPECT_TRUE(far.shown);
}

TEST_F(FightBars, AGuardBehindAWallHasNoBarButOneBehindALowBoxKeepsIt) {
    StartWithGuardsAt({{-1.5f, 0, 8}, {1.5f, 0, 8}},
                      {{{-1.5f, 0.4f, 6}, {2, 0.8f, 0.4f}},  // a box to the left guard's knees
                       {{1.5f, 2, 6}, {2, 4, 0.4f}}});       // a wall over the right guard's head
    auto guards = Guards();
    ASSERT_EQ(guards.size(), 2u);
    const engine::Camera* camera = engine::DrawnCamera(Engine().scenes());
    ASSERT_TRUE(camera->worldToScreen(guards[1]->headPosition()).onScreen) << "the hidden guard is in the picture";
    EXPECT_EQ(GuardsShowing(), (std::vector<bool>{true, false}));

    // Out from behind the wall, the right guard's bar is back.
    guards[1]->gameObject().getComponent<engine::CharacterMover>()->teleport({3.5f, 0, 8});
    Frames(1);
    EXPECT_EQ(GuardsShowing(), (std::vector<bool>{true, true}));
}

TEST_F(FightBars, TheFightersBarsFollowItsHealthAndStaminaAndACutSceneCameraHidesEveryBar) {
    StartWithGuardsAt({{0, 0, 6}});
    HealthBar &health = FighterBar("HealthBar"), &stamina = FighterBar("StaminaBar");
    ASSERT_TRUE(health.shown && stamina.shown);
    EXPECT_EQ(health.place, engine::WorldBar::Place::Screen);
    EXPECT_EQ(health.rect, content::kFighterHealthBar);
    EXPECT_EQ(stamina.rect, content::kFighterStaminaBar);
    Hurt(Fighter(), 25);
    Fighter().SpendStamina(Fighter().maxStamina / 2);
    Frames(1);
    EXPECT_NEAR(health.fraction, 1 - 25 / Fighter().maxHealth, 1e-4);
    EXPECT_NEAR(stamina.fraction, 0.5f, 0.02f) << "less what it has recovered in a frame";

    // An intro camera over the fighter's: the scene is shown bare.
    engine::GameObject& intro = Engine().scenes().active()->createRoot("StartingCamera");
    intro.transform().setLocalPosition({0, 3, -8});
    intro.addComponent<engine::Camera>().priority = engine::Camera::kCutScenePriority;
    Frames(1);
    EXPECT_FALSE(health.shown || stamina.shown);
    EXPECT_EQ(GuardsShowing(), std::vector<bool>{false});
    engine::destroy(intro);
    Frames(2);
    EXPECT_TRUE(health.shown) << "and they are back with the fighter's camera";
}

TEST_F(FightBars, TheDriverPrintsEveryBarWithWhatItMeasuresWhereItIsAndWhetherItShows) {
    StartWithGuardsAt({{0, 0, 28}});  // too far to read
    const std::string guardBar = "Guards/" + Guards()[0]->gameObject().name() + "/HealthBar health 1 world (";
    const std::string bars = Query("bars");
    EXPECT_EQ(bars.find(FighterPath() + "/HealthBar health 1 screen (30, 608) shown; " + FighterPath() +
                        "/StaminaBar stamina 1 screen (30, 588) shown; " + guardBar),
              0u)
        << bars;
    EXPECT_NE(bars.find(") hidden"), std::string::npos) << bars;
    std::string error;
    EXPECT_FALSE(TryRun("print bars Guards", &error));
    EXPECT_EQ(error, "print bars takes no argument");
}

}  // namespace
