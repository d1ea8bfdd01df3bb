// The dungeon arena, through the real gameplay scene started for a duel: only
// the arena is shown, the fighter's and the opponent's spots face each other
// across the sand with a clear walk between them, and the intro camera, once
// shown by the duel's set-up, is drawn over the fighter's and circles the ring
// keeping both in view until the count-down ends.
#include <gtest/gtest.h>

#include <cmath>

#include "CastleFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/PointLight.h"
#include "game/menu/Loading.h"
#include "game/state/PlaySession.h"

namespace {

using engine::Vec3;

class DungeonArena : public testsupport::CastleFixture {
protected:
    void StartDuel() {
        StartWith(0);
        session().isDungeonModeActivated = true;
        ChangeSceneThroughLoading(GameContants::SceneNames::GamePlay);
        WaitForScene(0);
        WaitForScene(2);
        Frames(2);
        engine::physics().syncTransforms();
    }
    engine::GameObject& Spots() { return *Find("Environments/Dungeon/PlayerAndEnemyPositions"); }
};

}  // namespace

TEST_F(DungeonArena, TheSpotsFaceEachOtherOnOpenGroundInTheArenaAlone) {
    StartDuel();
    Run("expect active Environments/Castle false\nexpect active Environments/Dungeon true");
    ASSERT_TRUE(engine::navigation().ready()) << "the arena's navigation mesh";
    ASSERT_GE(Spots().childCount(), 12u);
    const engine::Transform& fighter = Spots().child(10).transform();
    const engine::Transform& opponent = Spots().child(11).transform();
    for (const engine::Transform* spot : {&fighter, &opponent}) {
        Vec3 p = spot->worldPosition();
        EXPECT_NEAR(*GroundUnder(p), 0, 0.05f) << Why(p);
        EXPECT_TRUE(Clear(p)) << Why(p);
    }
    // Each faces the other: the opponent faces the fighter's spot.
    Vec3 across = (fighter.worldPosition() - opponent.worldPosition()).normalized();
    EXPECT_NEAR(engine::dot(opponent.forward(), across), 1, 1e-4f);
    EXPECT_NEAR(engine::dot(fighter.forward(), across), -1, 1e-4f);
    EXPECT_GT(engine::distance(fighter.worldPosition(), opponent.worldPosition()), 8) << "room to close in";
    EXPECT_TRUE(Walks(fighter.worldPosition(), opponent.worldPosition()));
    EXPECT_TRUE(Walks(opponent.worldPosition(), {10, 0, 0})) << "room to circle";
    int torches = 0;
    Find("Environments/Dungeon")->visit([&](engine::GameObject& o) { torches += o.getComponent<engine::PointLight>() != nullptr; });
    EXPECT_GE(torches, 6);
}

TEST_F(DungeonArena, TheIntroCameraIsDrawnWhileShownAndCirclesTheRingKeepingBothSpotsInView) {
    StartDuel();
    engine::GameObject* intro = Find("Environments/Dungeon/StartingCamera");
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->activeSelf()) << "the duel's set-up shows it";
    EXPECT_EQ(Query("camera"), "Environments/Dungeon/StartingCamera");
    auto* lens = intro->getComponent<engine::Camera>();
    const Vec3 first = intro->transform().worldPosition();
    for (int frame = 0; frame < 6 * 60 - 4; ++frame) {  // the count-down's six seconds
        Frames(1);
        const Vec3 at = intro->transform().worldPosition();
        ASSERT_LT(std::max(std::fabs(at.x), std::fabs(at.z)), 15.5f) << "inside the arena's walls";
        ASSERT_TRUE(engine::physics().overlapSphere(at, 0.3f, Solid()).empty()) << Why(at);
        for (size_t spot : {10u, 11u})
            ASSERT_TRUE(lens->worldToScreen(Spots().child(spot).transform().worldPosition() + Vec3{0, 1, 0}).onScreen)
                << "spot " << spot << " out of view at frame " << frame;
    }
    const Vec3 last = intro->transform().worldPosition();
    const float turned = std::fabs(std::atan2(last.x, -last.z) - std::atan2(first.x, -first.z)) * 180 / 3.14159265f;
    EXPECT_NEAR(turned, 60, 10) << "a sixth of the ring in six seconds: both spots stay near enough to read";
    Frames(4);
    EXPECT_FALSE(intro->activeSelf()) << "put away as the fight starts";
    EXPECT_EQ(Query("camera"), "MainCamera") << "the fighter's camera once the fight starts";
}
