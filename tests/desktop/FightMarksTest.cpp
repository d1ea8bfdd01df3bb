// What the window draws over a fight, worked out without a window: the bars
// the kit shows (over the guards and the fighter's own), the flash of a blow,
// the trails and the minimap's ground, from the real arena and its real
// characters.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <gtest/gtest.h>

#include "app/desktop/FightOverlay.h"
#include "app/desktop/MinimapPainter.h"
#include "app/desktop/SceneWalk.h"
#include "app/desktop/TrailRibbon.h"
#include "content/fighters/FightBars.h"
#include "kit/character/BlowEffects.h"
#include "kit/core/TrailEffect.h"
#include "engine/EngineFixture.h"
#include "engine/physics/CharacterMover.h"
#include "tests/support/FightFixture.h"

namespace {

using app::desktop::MeshItem;
using engine::Vec3;

// The fixture stands real guards in a real arena, and each test then calls the drawing helpers
// directly and checks the shapes and numbers they return. Bars are worked out from the state at
// the moment of the call, so a test can strike a character and read the new values without
// stepping a frame.
class FightMarksTest : public testsupport::FightFixture {
protected:
    void StartWithGuardsAt(const std::vector<Vec3>& places) {
        Plan plan;
        for (Vec3 at : places) {
            GuardPlan g;
            g.position = at;
            g.tune = [](kit::AIController& ai) { ai.sightRange = 0, ai.hearingRange = 0; };  // they stay put
            plan.guards.push_back(g);
        }
        // The plan must be complete before this call, since the arena is built from it.
        StartArena(plan);
        Frames(2);
    }
    // Looked up afresh on each call, so a camera added in the middle of a test is picked up by the
    // next call.
    const engine::Camera* Drawn() { return engine::DrawnCamera(Engine().scenes()); }
};

TEST_F(FightMarksTest, TheWindowDrawsTheBarsTheKitShowsCentredOverTheHeadsAndTheFightersAtItsCorner) {
    // Two in front, one too far to read (the kit hides its bar).
    StartWithGuardsAt({{-1.5f, 0, 6}, {1.5f, 0, 6}, {0, 0, 28}});
    const engine::Camera* camera = Drawn();
    ASSERT_NE(camera, nullptr);
    app::desktop::DrawList list;
    app::desktop::WalkScenes(Engine().scenes(), list);
    EXPECT_EQ(list.camera, camera);
    std::vector<engine::Rect> over, onScreen;
    for (const app::desktop::BarItem& bar : list.bars) {
        auto rect = app::desktop::BarRect(bar, list.camera);
        ASSERT_TRUE(rect.has_value());
        (bar.place == engine::WorldBar::Place::World ? over : onScreen).push_back(*rect);
    }
    ASSERT_EQ(over.size(), 2u) << "only the shown bars are drawn";
    ASSERT_EQ(onScreen.size(), 2u) << "the fighter's health and stamina";
    EXPECT_EQ(onScreen[0], content::kFighterHealthBar);
    EXPECT_EQ(onScreen[1], content::kFighterStaminaBar);
    auto guards = Guards();
    for (size_t i = 0; i < 2; ++i) {
        engine::ScreenPoint head = camera->worldToScreen(guards[i]->headPosition());
        EXPECT_NEAR(over[i].x + over[i].w / 2, head.position.x, 1) << "centred over the head";
        EXPECT_GE(over[i].y, camera->worldToScreen(guards[i]->position()).position.y + 100) << "above the body";
    }
    EXPECT_LT(over[0].x, over[1].x) << "the left guard's bar is on the left";
}

// The summed brightness of the world's moving shapes.
double WorldBrightness(const app::desktop::DrawList& list) {
    double sum = 0;
    // Alpha and size do not count, so a small shape weighs as much as a large one. Two shapes that
    // each gain 0.2 in all three channels add 1.2, enough to pass the margin of 1 used below.
    for (const MeshItem& m : list.world) sum += m.color.r + m.color.g + m.color.b;
    return sum;
}

// The glowing shapes of a frame within `reach` of a point.
size_t GlowingNear(const app::desktop::DrawList& list, Vec3 at, float reach) {
    size_t n = 0;
    for (const MeshItem& m : list.world)
        n += m.material == engine::MeshRenderer::Material::Emissive && engine::distance(m.position, at) < reach;
    return n;
}

TEST_F(FightMarksTest, ABlowThatLandsFlashesTheStruckCharacterForAMomentSparksWhereItLandsAndHoldsBothSides) {
    StartWithGuardsAt({{0, 0, 6}});
    app::desktop::DrawList before, struck, after;
    app::desktop::WalkScenes(Engine().scenes(), before);
    kit::Damage blow;
    blow.damageValue = 10;
    blow.ignoreDefense = true;
    kit::AIController& guard = *Guards()[0];
    // From the fighter's side, at chest height.
    blow.senderPosition = Fighter().position();
    blow.hitPoint = guard.position() + Vec3{0, 1.2f, -0.6f};
    guard.TakeDamage(blow);
    guard.HitStop(guard.hitStopSeconds);
    Frames(1);
    app::desktop::WalkScenes(Engine().scenes(), struck);
    EXPECT_GT(WorldBrightness(struck), WorldBrightness(before) + 1) << "the guard's shapes light up";
    EXPECT_TRUE(guard.inHitStop());
    const Vec3 contact = guard.position() + Vec3{0, 1.2f, -kit::kBodyRadius};
    ASSERT_EQ(guard.sparks()->live(Engine().time().time()).size(), 1u);
    EXPECT_LT(engine::distance(guard.sparks()->all()[0].position, contact), 0.05f) << "on the side the blow came from";
    EXPECT_GE(GlowingNear(struck, contact, 0.6f), 8u) << "a spray of sparks where it landed";
    EXPECT_EQ(GlowingNear(before, contact, 0.6f), 0u);
    Seconds(0.6f);
    app::desktop::WalkScenes(Engine().scenes(), after);
    EXPECT_NEAR(WorldBrightness(after), WorldBrightness(before), 0.05 * WorldBrightness(before)) << "and settle back";
    EXPECT_FALSE(guard.inHitStop()) << "a hit-stop is a few frames, not a freeze";
    EXPECT_EQ(GlowingNear(after, contact, 0.6f), 0u) << "the sparks have died";
}

TEST_F(FightMarksTest, ASwingLeavesATrailSweptAlongTheBladeNewestWidestAndBrightest) {
    StartWithGuardsAt({{0, 0, 8}});
    Run("tap Weapon");
    Seconds(1.2f);
    Run("tap RB");
    // Find the drawn sword's tip trail once it shows.
    const kit::TrailEffect* trail = nullptr;
    for (int frame = 0; frame < 40 && !trail; ++frame) {
        Frames(1);
        for (auto& c : Engine().liveComponents())
            if (auto* t = dynamic_cast<kit::TrailEffect*>(c.get()); t && t->active && t->points().size() >= 4 &&
                                                                     t->gameObject().name() == "Tip")
                trail = t;
    }
    ASSERT_NE(trail, nullptr) << "the swing draws a trail from the blade's tip";
    Vec3 eye = Drawn()->gameObject().transform().worldPosition();
    std::vector<MeshItem> strips;
    app::desktop::AddTrailRibbon(*trail, eye, Engine().time().time(), strips);
    ASSERT_GE(strips.size(), 2u);
    const MeshItem &oldest = strips.front(), &newest = strips.back();
    EXPECT_GT(newest.color.a, oldest.color.a);
    EXPECT_GE(newest.size.x, oldest.size.x);
    EXPECT_LE(newest.size.x, trail->width + 1e-4f);
    // The newest strip lies between the tip and the hilt, across the blade.
    const auto& tip = trail->points().back();
    Vec3 blade = (tip.toward - tip.position).normalized();
    EXPECT_GT(std::fabs(engine::dot(newest.axisX, blade)), 0.9f);
    EXPECT_LT(engine::distance(newest.position, tip.position), trail->width);
    for (const MeshItem& m : strips) EXPECT_EQ(m.material, engine::MeshRenderer::Material::Emissive);
}

class TrailRibbonTest : public enginetest::EngineTest {};

TEST_F(TrailRibbonTest, ATrailWithNothingToSweepTowardFacesTheCameraAndAnOldOneIsGone) {
    kit::TrailEffect* trail = nullptr;
    StartScene([&](engine::Scene& s) {
        trail = &s.createRoot("Shuriken").addComponent<kit::TrailEffect>();  // a root: no parent to sweep toward
        trail->width = 0.4f;
        trail->lifetime = 0.3f;
        trail->active = true;
    });
    // One point is recorded per frame, at x 0, 0.2, 0.4 and 0.6, and each neighbouring pair makes
    // one strip: three in all.
    for (int i = 0; i < 4; ++i) {
        trail->gameObject().transform().setLocalPosition({static_cast<float>(i) * 0.2f, 1, 0});
        Frames(1);
    }
    std::vector<MeshItem> strips;
    // Level with the middle of the path and 5 m off, so the direction to the eye is nearly the
    // same for each strip.
    const Vec3 eye{0.3f, 1, -5};
    app::desktop::AddTrailRibbon(*trail, eye, eng->time().time(), strips);
    ASSERT_EQ(strips.size(), 3u);
    for (const MeshItem& m : strips) {
        Vec3 toEye = (eye - m.position).normalized();
        EXPECT_GT(std::fabs(engine::dot(m.axisY, toEye)), 0.95f) << "seen face on";
    }
    strips.clear();
    // Age is judged by the time passed in, so adding a second to it outlives the 0.3 s lifetime
    // without running a frame.
    app::desktop::AddTrailRibbon(*trail, eye, eng->time().time() + 1.0, strips);
    EXPECT_TRUE(strips.empty()) << "every point is older than the lifetime";
}

// The slow motion of a finish (or a hit-stop) all but stops game time; what a
// blade swept just before still fades in the player's time rather than
// standing over the fighter for the whole of it.
TEST_F(TrailRibbonTest, ATrailLeftAsTimeSlowsFadesInThePlayersTime) {
    kit::TrailEffect* trail = nullptr;
    StartScene([&](engine::Scene& s) {
        trail = &s.createRoot("Blade").addComponent<kit::TrailEffect>();
        trail->lifetime = 0.18f;
        trail->active = true;
    });
    for (int i = 0; i < 4; ++i) {
        trail->gameObject().transform().setLocalPosition({static_cast<float>(i) * 0.2f, 1, 0});
        Frames(1);
    }
    trail->active = false;
    eng->time().setTimeScale(0.01f);
    auto drawn = [&] {
        std::vector<MeshItem> strips;
        app::desktop::AddTrailRibbon(*trail, {0.3f, 1, -5}, eng->time().time(), strips);
        return strips.size();
    };
    Frames(3);  // 0.05 s: still there, fading
    EXPECT_GT(drawn(), 0u);
    Frames(12);  // 0.25 s of the player's time, 2.5 ms of the game's
    EXPECT_EQ(drawn(), 0u) << "gone after its lifetime in the player's time";
    eng->time().setTimeScale(1);
}

TEST(MinimapGround, StillShapesLieWhereTheyStandOnTheMapClippedToItAndHigherOnesOnTop) {
    // 60 m across 180 pixels is 3 pixels a metre, and the world's origin falls at the map's
    // centre, pixel (190, 290).
    engine::MapView view{{0, 0}, 60};  // x and z from -30 to 30
    const engine::Rect map{100, 200, 180, 180};
    auto box = [](Vec3 at, Vec3 size, engine::Color c, float turnDegrees = 0) {
        MeshItem m;
        m.position = at;
        m.size = size;
        m.color = c;
        engine::Quat q = engine::Quat::fromEulerDegrees({0, turnDegrees, 0});
        // The axes carry the turn while the size stays as given, so a quarter turn makes a 10 by 2
        // m wall cover 2 by 10 m of ground.
        m.axisX = q.rotate({1, 0, 0}), m.axisY = q.rotate({0, 1, 0}), m.axisZ = q.rotate({0, 0, 1});
        return m;
    };
    const engine::Color stone{0.5f, 0.5f, 0.5f, 1}, grass{0.2f, 0.5f, 0.2f, 1};
    // The wall is listed ahead of the ground on purpose: the ground's top is at 0 m and the wall's
    // at 6 m, so the ground can come first only if the prints are ordered by height.
    std::vector<MeshItem> still = {
        box({5, 3, 0}, {10, 6, 2}, stone),        // a wall east of the centre, running east-west
        box({0, -0.1f, 0}, {400, 0.2f, 400}, grass),  // the ground, far wider than the map
        box({-10, 3, 0}, {10, 6, 2}, stone, 90),  // the same wall turned to run north-south
        box({100, 0, 100}, {4, 4, 4}, stone),     // off the map
    };
    auto prints = app::desktop::MapFootprints(view, map, still);
    // The fourth box spans 98 to 102 m on both axes, wholly past the 30 m edge, and leaves no
    // print.
    ASSERT_EQ(prints.size(), 3u);
    // The ground first, clipped to the whole map.
    EXPECT_FLOAT_EQ(prints[0].rect.x, map.x);
    EXPECT_FLOAT_EQ(prints[0].rect.w, map.w);
    EXPECT_FLOAT_EQ(prints[0].rect.h, map.h);
    // 3 m per 9 pixels: the wall spans x 0..10 m, z -1..1 m.
    const auto& wall = prints[1];
    // From x 0 to 10 m the wall covers pixels 190 to 220, and from z -1 to 1 m pixels 287 to 293.
    EXPECT_NEAR(wall.rect.x, 100 + 90, 0.01);
    EXPECT_NEAR(wall.rect.w, 30, 0.01);
    EXPECT_NEAR(wall.rect.y, 200 + 87, 0.01);
    EXPECT_NEAR(wall.rect.h, 6, 0.01);
    const auto& turned = prints[2];
    EXPECT_NEAR(turned.rect.w, 6, 0.01);
    EXPECT_NEAR(turned.rect.h, 30, 0.01);
    EXPECT_GT(wall.color.r, stone.r * 0.8f) << "a wall's top is drawn lighter than the yard of the same stone";
}

}  // namespace
#endif
