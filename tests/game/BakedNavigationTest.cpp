// The castle's and the arena's navigation meshes are made at build time: a
// story level and a duel load them instead of building, and each is the very
// mesh its place makes in the game.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/StaticGeometry.h"
#include "game/menu/Loading.h"
#include "game/state/PlaySession.h"

namespace {

using G = GameContants;

class BakedNavigation : public testsupport::LevelFixture {
protected:
    // What the place's NavSurface would build in this run, as bytes.
    std::vector<unsigned char> MeshThePlaceMakes(const std::string& path) {
        engine::GameObject& place = *Find(path);
        const engine::NavBuildSettings& settings = place.getComponent<engine::NavSurface>()->settings;
        engine::TriangleSoup geometry;
        engine::GatherStaticGeometry(place, geometry, settings.layers);
        std::string error;
        auto mesh = engine::NavMesh::build(geometry, settings, error);
        if (!mesh) ADD_FAILURE() << error;
        return mesh ? mesh->serialize() : std::vector<unsigned char>{};
    }
    void ExpectTheBakedMeshOf(const std::string& path) {
        engine::Navigation& nav = Engine().navigation();
        ASSERT_TRUE(nav.ready());
        EXPECT_TRUE(nav.meshWasBaked());
        EXPECT_EQ(nav.mesh()->serialize(), MeshThePlaceMakes(path));
    }
};

}  // namespace

TEST_F(BakedNavigation, AStoryLevelLoadsTheCastlesMeshMadeAtBuildTime) {
    StartWith(0);
    EnterLevel(0);
    Frames(2);
    ExpectTheBakedMeshOf("Environments/Castle");
}

TEST_F(BakedNavigation, ADuelLoadsTheArenasMeshMadeAtBuildTime) {
    StartWith(0);
    session().isDungeonModeActivated = true;
    session().currentOpponentPlayer = 1;
    session().currentOpponentOrder = 4;
    ChangeSceneThroughLoading(G::SceneNames::GamePlay);
    WaitForScene(0);
    WaitForScene(2);
    Frames(2);
    ExpectTheBakedMeshOf("Environments/Dungeon");
}
