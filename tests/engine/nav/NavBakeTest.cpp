// Meshes made at build time: the bytes of a mesh give back the very mesh, and
// the navigation loads one only for the geometry it was made from, building
// its own for anything else and for bytes it cannot read.
#include "engine/nav/NavBake.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/StaticGeometry.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/SyntheticCastle.h"

using namespace physicstest;
using Castle = testsupport::SyntheticCastle;

namespace {

class NavBakeTest : public PhysicsTest {
protected:
    engine::Navigation& Nav() { return eng->navigation(); }
    // A yard with two walls across it.
    void Yard() {
        Floor(0, 24);
        StaticBox("Wall", {-3, 1, 0}, {10, 2, 0.4f});
        StaticBox("Other", {4, 1, 5}, {8, 2, 0.4f});
    }
    // What the build does for a place: the mesh of its geometry, as bytes, under its key.
    void Bake(engine::GameObject& place) {
        engine::TriangleSoup geometry;
        engine::GatherStaticGeometry(place, geometry);
        std::string error;
        auto mesh = engine::NavMesh::build(geometry, {}, error);
        ASSERT_TRUE(mesh) << error;
        bytes = mesh->serialize();
        baked = {engine::NavGeometryKey(geometry, {}), bytes};
    }
    bool LoggedSomethingWith(const std::string& text) const {
        for (const std::string& line : eng->log().recent())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<unsigned char> bytes;
    engine::BakedNavMesh baked;
};

}  // namespace

TEST_F(NavBakeTest, AMeshLoadedFromItsBytesIsTheMeshThatWasBuiltAndFindsTheSamePaths) {
    Castle::Build(World());
    ASSERT_TRUE(Nav().build(World()));
    const std::vector<unsigned char> built = Nav().mesh()->serialize();
    std::string error;
    auto loaded = engine::NavMesh::deserialize(built, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->serialize(), built);
    EXPECT_EQ(loaded->polygonCount(), Nav().mesh()->polygonCount());
    for (const Vec3& goal : {Castle::kCourtyard, Castle::kWestWalkway, Castle::kKeepTerrace}) {
        auto a = Nav().findPath(Castle::kGateOutside, goal), b = loaded->findPath(Castle::kGateOutside, goal);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->corners, b->corners);
        EXPECT_EQ(a->complete, b->complete);
    }
}

TEST_F(NavBakeTest, TheNavigationLoadsABakedMeshOnlyForTheGeometryItWasMadeFrom) {
    Yard();
    Bake(World());
    Nav().useBaked({&baked, 1});
    ASSERT_TRUE(Nav().build(World()));
    EXPECT_TRUE(Nav().meshWasBaked());
    EXPECT_EQ(Nav().mesh()->serialize(), bytes);
    EXPECT_TRUE(LoggedSomethingWith("under World (made at build time)"));

    // A wall moved by a centimetre is other geometry: the mesh is built.
    World().findChild("Wall")->transform().setLocalPosition({-3.01f, 1, 0});
    ASSERT_TRUE(Nav().build(World()));
    EXPECT_FALSE(Nav().meshWasBaked());
    EXPECT_TRUE(Nav().findPath({0, 0, -4}, {0, 0, 4}));
}

TEST_F(NavBakeTest, BytesThatAreNotAWholeMeshAreRefusedAndTheMeshIsBuiltInstead) {
    Yard();
    Bake(World());
    const std::vector<unsigned char> whole = bytes;
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> otherMagic = whole;
    otherMagic[0] = 'X';
    const std::vector<Case> cases = {
        {"none", {}},
        {"another kind of file", otherMagic},
        {"cut inside the header", {whole.begin(), whole.begin() + 20}},
        {"cut inside a tile", {whole.begin(), whole.end() - 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(engine::NavMesh::deserialize(c.bytes, error));
        EXPECT_FALSE(error.empty());
        bytes = c.bytes;
        baked.bytes = bytes;
        Nav().useBaked({&baked, 1});
        ASSERT_TRUE(Nav().build(World()));
        EXPECT_FALSE(Nav().meshWasBaked());
        EXPECT_TRUE(LoggedSomethingWith("the mesh made at build time for World cannot be read"));
        eng->log().clearRecent();
    }
}
