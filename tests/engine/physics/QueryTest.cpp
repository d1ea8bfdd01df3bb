// Queries: rays, sweeps and overlaps, filtered by layers, triggers and the
// caster itself; they name the collider's object and its body.
#include "tests/engine/physics/PhysicsFixture.h"

using namespace physicstest;
using engine::QueryFilter;

// The ray runs along +z at height 1. The front faces it meets lie at 1.5 (Mist), 4.5 (Near) and
// 9.5 (Far), each half a unit before its box's centre.
TEST_F(PhysicsTest, ARayFindsTheNearestColliderAndItsFilterDecidesWhatCounts) {
    int enemy = Physics().layers().define("Enemy");
    StaticBox("Near", {0, 1, 5}, {2, 2, 1});
    GameObject& far = StaticBox("Far", {0, 1, 10}, {2, 2, 1});
    far.getComponent<Collider>()->layer = enemy;
    Trigger("Mist", {0, 1, 2}, {2, 2, 1});
    Frames(1);

    // Without a filter the ray passes through Mist, though it is closer: triggers count only when
    // asked for.
    auto nearest = Physics().raycast({0, 1, 0}, {0, 0, 1}, 50);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->object->name(), "Near");
    EXPECT_NEAR(nearest->distance, 4.5f, 1e-3f);
    ExpectNear(nearest->normal, {0, 0, -1});

    struct Case {
        const char* what;
        QueryFilter filter;
        const char* expected;  // nullptr: nothing
    };
    QueryFilter onlyEnemies;
    // The mask holds one bit per layer, so the index from define has to go through layerBit first.
    // Near keeps its default layer and drops out.
    onlyEnemies.mask = engine::layerBit(enemy);
    QueryFilter withTriggers;
    withTriggers.hitTriggers = true;
    QueryFilter nothing;
    nothing.mask = 0;
    for (const Case& c : {Case{"enemies only", onlyEnemies, "Far"}, Case{"triggers too", withTriggers, "Mist"},
                          Case{"an empty mask", nothing, nullptr}}) {
        SCOPED_TRACE(c.what);
        auto hit = Physics().raycast({0, 1, 0}, {0, 0, 1}, 50, c.filter);
        // A case that expects nothing ends here, before the lines below read through the hit.
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->name(), c.expected);
    }
    // Sorted by distance, not by creation: Mist was made last and comes first.
    auto all = Physics().raycastAll({0, 1, 0}, {0, 0, 1}, 50, withTriggers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object->name(), "Mist");
    EXPECT_EQ(all[1].object->name(), "Near");
    EXPECT_EQ(all[2].object->name(), "Far");
    // A reach of 4 ends half a unit short of Near; Mist is within reach but is a trigger.
    EXPECT_FALSE(Physics().raycast({0, 1, 0}, {0, 0, 1}, 4));  // out of reach
}

TEST_F(PhysicsTest, QueriesSkipTheCasterHiddenObjectsAndDisabledColliders) {
    GameObject& self = StaticBox("Self", {0, 1, 0}, {1, 2, 1});
    // The shield stands in the ray's way at 0.9 to 1.1. The filter names only its parent, so
    // ignoring an object has to cover its children as well.
    GameObject& shield = self.createChild("Shield");
    shield.transform().setLocalPosition({0, 0, 1});
    shield.addComponent<Collider>(BoxShape{{1, 1, 0.2f}});
    GameObject& hidden = StaticBox("Hidden", {0, 1, 4}, {2, 2, 1});
    GameObject& disabled = StaticBox("Disabled", {0, 1, 6}, {2, 2, 1});
    StaticBox("Wall", {0, 1, 8}, {2, 2, 1});
    Frames(1);
    // Both changes come after the frame and no other frame follows, so the query itself must
    // already respect them.
    hidden.setActive(false);
    disabled.getComponent<Collider>()->setEnabled(false);
    QueryFilter notMe;
    notMe.ignore = &self;
    auto hit = Physics().raycast({0, 1, 0}, {0, 0, 1}, 50, notMe);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Wall");
}

TEST_F(PhysicsTest, ASphereCastStopsWhereTheSphereFirstTouchesAndOverlapsListEachObjectOnce) {
    Floor();
    StaticBox("Pillar", {0, 1, 5}, {1, 2, 1});
    Frames(1);
    auto hit = Physics().sphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Pillar");
    // The distance is how far the centre travels: the face is at 4.5 and the sphere touches it one
    // radius earlier, at 4.
    EXPECT_NEAR(hit->distance, 4.5f - 0.5f, 0.01f);
    ExpectNear(hit->normal, {0, 0, -1}, 0.01f);
    // A sphere resting on the floor and moving along it is not stopped by it.
    auto along = Physics().sphereCast({0, 0.5f, -3}, 0.5f, {1, 0, 0}, 2);
    EXPECT_FALSE(along);

    // The centre is 0.2 above the floor and just inside the pillar, whose near face is at 4.5, so
    // a radius of 0.5 reaches both.
    auto around = Physics().overlapSphere({0, 0.2f, 4.6f}, 0.5f);
    ASSERT_EQ(around.size(), 2u);
    EXPECT_EQ(around[0]->name(), "Floor");
    EXPECT_EQ(around[1]->name(), "Pillar");
    EXPECT_TRUE(Physics().overlapBox({0, 5, 0}, {1, 1, 1}, Quat{}).empty());
}

TEST_F(PhysicsTest, ABodyOfSeveralCollidersIsOneCompoundAndHitsNameThePartThatWasHit) {
    Floor();
    GameObject& cart = World().createChild("Cart");
    cart.transform().setLocalPosition({0, 3, 0});
    cart.addComponent<Collider>(BoxShape{{2, 0.5f, 1}});
    GameObject& mast = cart.createChild("Mast");
    // Half the base (0.25) plus half the mast (1) gives 1.25, which puts the mast's foot exactly
    // on top of the base.
    mast.transform().setLocalPosition({0, 1.25f, 0});
    mast.addComponent<Collider>(BoxShape{{0.2f, 2, 0.2f}});
    auto& body = cart.addComponent<RigidBody>();
    body.mass = 20;
    Seconds(2);
    // It fell as one: the base on the floor, the mast standing on it.
    EXPECT_NEAR(cart.transform().worldPosition().y, 0.25f, 0.05f);
    // At rest the base ends at height 0.5 and the mast reaches from there to 2.5, so a ray at 1.5
    // can meet only the mast.
    auto hit = Physics().raycast({-3, 1.5f, 0}, {1, 0, 0}, 10);
    ASSERT_TRUE(hit);
    // The object is the one that carries the collider, the body the one that carries the
    // RigidBody; here they are child and parent.
    EXPECT_EQ(hit->object, &mast);
    EXPECT_EQ(hit->body, &cart);
}

TEST_F(PhysicsTest, ATriangleMeshIsSolidGroundForBodiesCharactersAndRays) {
    auto mesh = std::make_shared<engine::TriangleMesh>();
    mesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    // Two triangles share the diagonal from corner 0 to corner 2, and both are wound so that their
    // normals point up.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    GameObject& ground = World().createChild("Ground");
    ground.transform().setLocalPosition({0, 1, 0});
    ground.addComponent<Collider>(engine::MeshShape{mesh});
    RigidBody& ball = DynamicBox("Ball", {2, 4, 0});
    engine::CharacterMover& hero = Character("Hero", {-2, 1.5f, 0});
    Frames(1);
    auto hit = Physics().raycast({0, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &ground);
    EXPECT_NEAR(hit->point.y, 1, 1e-3f);
    // Each call passes its own time step and asks for 20 x 0.05 = 1 unit down, twice the gap to
    // the ground, so the first move must already be stopped. The other 59 press on and must not
    // sink through.
    for (int i = 0; i < 60; ++i) hero.moveAndSlide({0, -20, 0}, 0.05f);
    Seconds(2);
    // Despite its name the ball is a unit box, so its centre rests half a unit above the ground at
    // 1.
    EXPECT_NEAR(ball.position().y, 1.5f, 0.05f);
    EXPECT_NEAR(hero.position().y, 1, 0.05f);
    EXPECT_TRUE(hero.isOnFloor());
}

TEST_F(PhysicsTest, BadShapesAndBadQueriesAreRefusedWithALogLineAndHitNothing) {
    auto empty = std::make_shared<engine::TriangleMesh>();
    GameObject& o = World().createChild("Broken");
    o.addComponent<Collider>(engine::MeshShape{empty});
    Frames(1);
    // The broken object is the only one with a collider, so a hit here could come only from the
    // empty mesh.
    EXPECT_FALSE(Physics().raycast({0, 5, 0}, {0, -1, 0}, 10));
    EXPECT_TRUE(eng->log().contains("physics: World/Broken has a mesh collider without triangles; it is left out"));
    EXPECT_FALSE(Physics().raycast({0, 5, 0}, {0, 0, 0}, 10));            // no direction
    EXPECT_FALSE(Physics().raycast({0, 5, 0}, {0, -1, 0}, -1));           // no reach
    // NaN compares false with everything, so a plain check for a reach of zero or less would let
    // it through.
    EXPECT_FALSE(Physics().sphereCast({0, 5, 0}, 1, {0, -1, 0}, NAN));
}
