// Navigation: meshes from the scene's still colliders, paths around walls,
// and agents that steer characters through physics to places behind walls.
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/Navigation.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/SyntheticCastle.h"

using namespace physicstest;
using engine::NavAgent;

namespace {

// What the guards' controller will do: the agent's velocity, through the mover.
class Chaser : public engine::Component {
    BK_COMPONENT(Chaser)
public:
    // Vertical speed carried from step to step, negative when falling.
    float fall = 0;
    std::vector<Vec3> path;
    // Takes the horizontal velocity from the agent and replaces its y with the character's own
    // fall speed. What the mover returns is stored back, so a floor that stops the fall also stops
    // the speed from building up.
    void onPhysicsStep() override {
        auto* mover = gameObject().getComponent<engine::CharacterMover>();
        Vec3 v = gameObject().getComponent<NavAgent>()->desiredVelocity();
        fall -= 9.81f * engine::time().fixedDeltaTime();
        v.y = fall;
        fall = mover->moveAndSlide(v).y;
        // Recorded after the move in every physics step, so a test can check the whole route and
        // not just its end.
        path.push_back(mover->position());
    }
};

}  // namespace

class NavigationTest : public PhysicsTest {
protected:
    // A yard 20 x 20 m with a wall 10 m long across its middle (z = 0, x from -5 to 5).
    void Yard() {
        Floor(0, 24);
        // The box is 2 m high with its centre at y = 1, so it stands on the ground with no gap
        // beneath.
        StaticBox("Wall", {0, 1, 0}, {10, 2, 0.4f});
    }
    engine::Navigation& Nav() { return eng->navigation(); }
    bool Build() { return Nav().build(World()); }
    // Chaser looks up both the mover and the agent on its own object at each step, so all three
    // must sit together. The agent is returned because the tests steer through it.
    NavAgent& Guard(const std::string& name, const Vec3& at) {
        engine::CharacterMover& mover = Character(name, at);
        auto& agent = mover.gameObject().addComponent<NavAgent>();
        mover.gameObject().addComponent<Chaser>();
        return agent;
    }
};

TEST_F(NavigationTest, APathGoesAroundAWallAndNotThroughIt) {
    Yard();
    ASSERT_TRUE(Build());
    auto path = Nav().findPath({0, 0, -4}, {0, 0, 4});
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->complete);
    // A straight path has two corners, its start and its goal, so a detour needs at least one
    // more.
    ASSERT_GE(path->corners.size(), 3u);
    ExpectNear(path->corners.front(), {0, 0, -4}, 0.2f);
    ExpectNear(path->corners.back(), {0, 0, 4}, 0.2f);
    // Round one end of the wall, keeping the agent's radius from it.
    bool rounded = false;
    for (const Vec3& c : path->corners) rounded = rounded || std::fabs(c.x) >= 5 + 0.25f;
    EXPECT_TRUE(rounded);
    // The straight line is 8 m. Going by the wall's end at x = 5 takes about 2 * sqrt(25 + 16) =
    // 12.8 m, and the upper bound leaves room for clearance but not for a long way round.
    EXPECT_GT(path->length(), 12.0f);
    EXPECT_LT(path->length(), 14.5f);
}

TEST_F(NavigationTest, OnlyStillSolidCollidersShapeTheMesh) {
    Floor(0, 24);
    DynamicBox("Crate", {0, 0.5f, 0}, 1, {2, 1, 2});  // moves: not part of the ground
    Trigger("Zone", {0, 1, 3}, {6, 2, 1});             // a trigger: not an obstacle
    StaticBox("Pillar", {4, 1, 0}, {1, 2, 1});         // still: an obstacle
    Frames(1);
    ASSERT_TRUE(Build());
    auto across = Nav().findPath({0, 0, -4}, {0, 0, 4});
    ASSERT_TRUE(across);
    EXPECT_NEAR(across->length(), 8.0f, 0.1f);  // straight through the crate and the zone
    auto past = Nav().findPath({4, 0, -4}, {4, 0, 4});
    ASSERT_TRUE(past);
    // Skirting the pillar's bare faces, 0.5 m to the side, would take about 8.07 m, so this bound
    // also asks for some clearance from it.
    EXPECT_GT(past->length(), 8.1f);  // around the pillar
}

TEST_F(NavigationTest, AGoalOutOfReachGivesAnIncompletePathAndOneOffTheMeshNone) {
    Floor(0, 24);
    // A closed room 6 x 6 m in a corner of the yard.
    StaticBox("North", {6, 1, 9}, {6.4f, 2, 0.4f});
    // Walls 6.4 m long around a 6 m square overlap at the corners, so no gap is left to slip
    // through.
    StaticBox("South", {6, 1, 3}, {6.4f, 2, 0.4f});
    StaticBox("East", {9, 1, 6}, {0.4f, 2, 6.4f});
    StaticBox("West", {3, 1, 6}, {0.4f, 2, 6.4f});
    ASSERT_TRUE(Build());
    auto inside = Nav().findPath({0, 0, 0}, {6, 0, 6});
    ASSERT_TRUE(inside);
    // A goal that is on the ground but closed off still gives a path, one that stops short.
    // Callers must look at complete and not just at whether a path came back.
    EXPECT_FALSE(inside->complete);
    EXPECT_GT(engine::distance(inside->corners.back(), {6, 0, 6}), 1.5f);
    // 40 m up there is no mesh near the goal, so no path is returned, not even an incomplete one.
    EXPECT_FALSE(Nav().findPath({0, 0, 0}, {0, 40, 0}));
}

TEST_F(NavigationTest, AnAgentDrivenCharacterReachesAPointBehindAWallWithoutEverEnteringIt) {
    Yard();
    // Nothing calls Build here: the component has to make the mesh by itself within the first
    // frames, and the destination is set after ready confirms it.
    World().addComponent<engine::NavSurface>();
    NavAgent& agent = Guard("Guard", {0, 0, -4});
    Frames(2);
    ASSERT_TRUE(Nav().ready());
    agent.setDestination({0, 0, 4});
    Seconds(8);
    EXPECT_TRUE(agent.arrived());
    EXPECT_LT(agent.remainingDistance(), 0.35f);
    // Once the agent has arrived its velocity is zero, so the Chaser stops instead of circling the
    // goal.
    ExpectNear(agent.desiredVelocity(), {0, 0, 0});
    auto& chaser = *agent.gameObject().getComponent<Chaser>();
    float radius = agent.gameObject().getComponent<engine::CharacterMover>()->radius;
    bool wentRound = false;
    for (const Vec3& p : chaser.path) {
        // Never closer to the wall than its own radius (the wall spans |x| <= 5, |z| <= 0.2).
        float dx = std::max(0.0f, std::fabs(p.x) - 5), dz = std::max(0.0f, std::fabs(p.z) - 0.2f);
        // At {5.3, 0.6} dx is 0.3 and dz is 0.4, giving a distance of 0.5. A point inside the wall
        // gives 0 and fails, as would a single step that cut the corner.
        ASSERT_GE(std::sqrt(dx * dx + dz * dz), radius - 0.01f) << "at " << p.x << ", " << p.z;
        // Taken from the whole route, since the character ends near x = 0 again.
        wentRound = wentRound || std::fabs(p.x) > 5;
    }
    EXPECT_TRUE(wentRound);
}

TEST_F(NavigationTest, AgentsComingTowardEachOtherInACorridorPassAndBothArrive) {
    Floor(0, 24);
    // The inner faces are at x = -1.4 and 1.4, a corridor 2.8 m wide. It runs from z = -7 to 7, so
    // both agents start, meet and finish inside it.
    StaticBox("Left", {-1.6f, 1, 0}, {0.4f, 2, 14});
    StaticBox("Right", {1.6f, 1, 0}, {0.4f, 2, 14});
    World().addComponent<engine::NavSurface>();
    NavAgent& north = Guard("North", {0, 0, -6});
    // The 0.1 m offset keeps the two from meeting exactly head-on.
    NavAgent& south = Guard("South", {0.1f, 0, 6});
    Frames(2);
    north.setDestination({0, 0, 6});
    south.setDestination({0, 0, -6});
    Seconds(10);
    EXPECT_TRUE(north.arrived());
    EXPECT_TRUE(south.arrived());
}

TEST_F(NavigationTest, TheMeshGoesWithWhatItWasBuiltForAndAHiddenAgentLeavesTheCrowd) {
    // The mesh is built from this branch and not from World, so the branch can be destroyed on its
    // own later.
    GameObject& level = World().createChild("Level");
    GameObject& ground = level.createChild("Ground");
    ground.transform().setLocalPosition({0, -0.5f, 0});
    ground.addComponent<Collider>(BoxShape{{20, 1, 20}});
    ASSERT_TRUE(Nav().build(level));
    NavAgent& agent = Guard("Guard", {0, 0, 0});
    Frames(1);
    agent.setDestination({5, 0, 0});
    Frames(3);
    // Shows that the agent was really steering, so that the zero velocity after hiding means
    // something.
    EXPECT_GT(agent.desiredVelocity().length(), 0.1f);
    agent.gameObject().setActive(false);
    // No frame runs between hiding and this check: the destination has to be gone at once.
    EXPECT_FALSE(agent.destination());
    ExpectNear(agent.desiredVelocity(), {0, 0, 0});
    engine::destroy(level);
    // Gives the destruction time to take effect and the mesh time to be dropped with its source.
    Frames(2);
    EXPECT_FALSE(Nav().ready());
    EXPECT_FALSE(Nav().findPath({0, 0, 0}, {5, 0, 0}));
}

TEST_F(NavigationTest, NothingToWalkOnIsALoggedRefusalNotAMesh) {
    // The trigger is the sole collider added here, and triggers do not count as ground.
    Trigger("OnlyAZone", {0, 0, 0}, {4, 1, 4});
    EXPECT_FALSE(Build());
    EXPECT_FALSE(Nav().ready());
    EXPECT_TRUE(eng->log().contains("navigation: no mesh for World: no still geometry to walk on"));
}

TEST_F(NavigationTest, TheSyntheticCastleIsWalkableFromOutsideTheGateToTheWalkwaysAndTheKeep) {
    using Castle = testsupport::SyntheticCastle;
    Castle::Build(World());
    ASSERT_TRUE(Build());
    for (const Vec3& goal : {Castle::kCourtyard, Castle::kWestWalkway, Castle::kKeepTerrace}) {
        SCOPED_TRACE(std::to_string(goal.x) + ", " + std::to_string(goal.y) + ", " + std::to_string(goal.z));
        auto path = Nav().findPath(Castle::kGateOutside, goal);
        ASSERT_TRUE(path);
        EXPECT_TRUE(path->complete);
        // The distance includes height, so a path that ended on the ground below a raised goal
        // would be caught if it were 0.5 m or more beneath it.
        EXPECT_LT(engine::distance(path->corners.back(), goal), 0.5f);
    }
}
