// The character mover: stands, walks, slides along walls, steps up small
// ledges, holds on walkable slopes, never tunnels through thin walls or floors
// at long frame times, and is itself seen by rays and triggers.
#include "tests/engine/physics/PhysicsFixture.h"

using namespace physicstest;
using engine::CharacterMover;

namespace {

// What a controller does every physics step: walk at a set velocity, fall.
class Walker : public engine::Component {
    BK_COMPONENT(Walker)
public:
    Vec3 walk;
    float fall = 0;
    // Gravity is added to the fall speed, the whole velocity is handed to the mover, and the
    // vertical part it returns becomes the next fall speed. Without that last step a standing
    // character would reach about -19.6 m/s after 2 s.
    void onPhysicsStep() override {
        auto* mover = gameObject().getComponent<CharacterMover>();
        float dt = engine::time().fixedDeltaTime();
        fall -= 9.81f * dt;
        Vec3 v = mover->moveAndSlide({walk.x, fall, walk.z}, dt);
        fall = v.y;
    }
};

}  // namespace

TEST_F(PhysicsTest, ACharacterStandsOnTheFloorAndGravityDoesNotBuildUp) {
    Floor();
    CharacterMover& c = Character("Hero", {0, 1, 0});
    auto& walker = c.gameObject().addComponent<Walker>();
    Seconds(2);
    EXPECT_TRUE(c.isOnFloor());
    // A character's position is at its feet, so it is 0 on the floor and not half its height.
    EXPECT_NEAR(c.position().y, 0, 0.05f);
    EXPECT_NEAR(walker.fall, 0, 1e-4f);
    ExpectNear(c.floorNormal(), {0, 1, 0});
}

TEST_F(PhysicsTest, ACharacterNeverPassesThroughAThinWallOrFloorHoweverLongTheMove) {
    StaticBox("Wall", {2, 1, 0}, {0.05f, 2, 4});
    StaticBox("ThinFloor", {0, -0.025f, 0}, {40, 0.05f, 40});
    struct Case {
        float speed;
        float seconds;
    };
    // The single calls ask for moves of 20 m, 200 m and 10 km against a wall and a floor 5 cm
    // thick, so checking just the end point would miss both.
    for (Case k : {Case{40, 0.5f}, Case{400, 0.5f}, Case{5000, 2.0f}}) {
        SCOPED_TRACE(std::to_string(k.speed) + " m/s for " + std::to_string(k.seconds) + " s");
        CharacterMover& c = Character("Runner", {0, 0.02f, 0});
        Frames(1);
        c.moveAndSlide({k.speed, 0, 0}, k.seconds);
        EXPECT_LT(c.position().x, 2 - c.radius);
        EXPECT_TRUE(c.isOnWall());
        // The normal points from the wall back toward the character, against its direction of
        // travel.
        ExpectNear(c.wallNormal(), {-1, 0, 0}, 0.01f);
        // Moved clear of the wall so that the drop meets just the floor. The slowest case falls
        // exactly the 20 m needed to reach it.
        c.teleport({-5, 20, 0});
        c.moveAndSlide({0, -k.speed, 0}, k.seconds);
        EXPECT_GT(c.position().y, -0.01f);
        EXPECT_TRUE(c.isOnFloor());
        // Each case uses a new character. The old one is removed, and a frame run, so that it
        // cannot block the next at the same start.
        engine::destroy(c.gameObject());
        Frames(1);
    }
}

TEST_F(PhysicsTest, ACharacterDrivenAtALongFrameTimeStaysOnItsSideOfAThinWall) {
    Floor();
    StaticBox("Wall", {3, 1, 0}, {0.04f, 2, 6});
    CharacterMover& c = Character("Runner", {0, 0, 0});
    // At 60 m/s even a step of 1 ms covers 6 cm, more than the wall's 4 cm.
    c.gameObject().addComponent<Walker>().walk = {60, 0, 0};
    for (int i = 0; i < 20; ++i) front->runFrame(0.25f);  // four frames a second, eight steps each
    EXPECT_LT(c.position().x, 3 - c.radius);
    // The lower bound shows that it is held against the wall, not thrown back or stopped well
    // short of it.
    EXPECT_GT(c.position().x, 3 - c.radius - 0.1f);
    EXPECT_TRUE(c.isOnFloor());
}

TEST_F(PhysicsTest, ACharacterSlidesAlongAWallItRunsIntoAtAnAngle) {
    Floor();
    StaticBox("Wall", {2, 1, 0}, {0.2f, 2, 40});
    CharacterMover& c = Character("Hero", {0, 0, 0});
    c.gameObject().addComponent<Walker>().walk = {4, 0, 4};
    Seconds(2);
    // The wall's near face is at 2 - 0.1 = 1.9, and the character's centre stays a radius short of
    // that.
    EXPECT_LT(c.position().x, 1.9f - c.radius + 0.01f);
    // Unhindered it would cover 4 * 2 = 8 m along z, so at least three quarters of that must be
    // left.
    EXPECT_GT(c.position().z, 6.0f);  // most of the move along the wall is kept
}

TEST_F(PhysicsTest, ACharacterStepsOntoALowLedgeButNotOntoAHighOne) {
    Floor();
    // Both obstacles have their near face at x = 2, so height is what separates the two outcomes.
    // The characters are 6 m apart in z and do not meet.
    StaticBox("Step", {4, 0.15f, -3}, {4, 0.3f, 2});    // 0.30 m: under the step height
    StaticBox("Ledge", {3, 0.3f, 3}, {2, 0.6f, 2});     // 0.60 m: a wall
    CharacterMover& low = Character("Low", {0, 0, -3});
    CharacterMover& high = Character("High", {0, 0, 3});
    low.gameObject().addComponent<Walker>().walk = {3, 0, 0};
    high.gameObject().addComponent<Walker>().walk = {3, 0, 0};
    Seconds(1.5f);
    // Unhindered it would reach x = 4.5. The step runs from x = 2 to 6, so it is still on top when
    // its height is checked.
    EXPECT_GT(low.position().x, 2.5f);
    EXPECT_NEAR(low.position().y, 0.3f, 0.05f);
    EXPECT_TRUE(low.isOnFloor());
    EXPECT_LT(high.position().x, 2 - high.radius + 0.01f);
    EXPECT_NEAR(high.position().y, 0, 0.05f);
}

TEST_F(PhysicsTest, ACharacterHoldsOnAWalkableSlopeAndWalksUpIt) {
    Floor();
    // A 25 degree ramp rising along +x.
    GameObject& ramp = StaticBox("Ramp", {0, 0, 0}, {20, 0.5f, 6});
    // Turning about z lifts the +x end. The surface is at roughly y = 0.47x + 0.28, so it leaves
    // the floor near x = -0.6: the climber starts on the flat, while the other drops onto the
    // ramp.
    ramp.transform().setLocalRotation(Quat::fromAxisAngle({0, 0, 1}, 25));
    CharacterMover& still = Character("Still", {2, 3, -1.5f});
    CharacterMover& climber = Character("Climber", {-2, 1, 1.5f});
    // A Walker with no walk speed still pulls down at each step, so holding still is tested
    // against gravity.
    still.gameObject().addComponent<Walker>();
    Seconds(1);
    // Read after a second of falling and landing, so any later change is creep and not settling.
    Vec3 settled = still.position();
    climber.gameObject().addComponent<Walker>().walk = {2, 0, 0};
    Seconds(2);
    EXPECT_TRUE(still.isOnFloor());
    ExpectNear(still.position(), settled, 0.02f);  // it does not creep down the slope
    EXPECT_GT(climber.position().x, 1.0f);
    // The ramp is 1 m high near x = 1.6, so this asks for more of the climb than the check on x
    // does.
    EXPECT_GT(climber.position().y, 1.0f);
    EXPECT_TRUE(climber.isOnFloor());
}

TEST_F(PhysicsTest, ACharacterSlidesDownASlopeTooSteepToStandOn) {
    // No floor is laid here, so a true isOnFloor could come just from the roof itself.
    GameObject& roof = StaticBox("Roof", {0, 0, 0}, {20, 0.5f, 6});
    roof.transform().setLocalRotation(Quat::fromAxisAngle({0, 0, 1}, 60));
    CharacterMover& c = Character("Slider", {1, 4, 0});
    c.gameObject().addComponent<Walker>();
    Seconds(0.5f);
    Vec3 before = c.position();
    Seconds(0.5f);
    EXPECT_LT(c.position().y, before.y - 0.2f);
    EXPECT_FALSE(c.isOnFloor());
}

TEST_F(PhysicsTest, RaysAndTriggersSeeACharacterAndItsOwnMovesIgnoreWhatItCarries) {
    Floor();
    CharacterMover& c = Character("Guard", {0, 0, 0});
    c.gameObject().addComponent<Walker>().walk = {2, 0, 0};
    // A sword's hit box the guard carries: it must not block the guard's own moves.
    GameObject& sword = c.gameObject().createChild("Sword");
    sword.transform().setLocalPosition({0.5f, 1, 0});
    // The box sits 0.5 m ahead in the walking direction, where it would stop the guard in its
    // first steps if his moves counted it as an obstacle.
    sword.addComponent<Collider>(BoxShape{{0.1f, 0.1f, 1.2f}});
    GameObject& zone = Trigger("Doorway", {3, 1, 0}, {0.5f, 2, 2});
    auto& zoneLog = zone.addComponent<ContactLog>();
    Seconds(2);
    // The zone ends at x = 3.25 and the walk covers about 4 m, so the guard passes right through
    // it. That is why one enter and one exit are expected.
    EXPECT_GT(c.position().x, 3.5f);
    EXPECT_EQ(zoneLog.count("trigger-enter:Guard"), 1);
    EXPECT_EQ(zoneLog.count("trigger-exit:Guard"), 1);

    // Aimed at the guard's centre line, the ray passes behind the sword, which is 0.5 m further
    // along x, and meets his side at z = -radius.
    auto hit = Physics().raycast({c.position().x, 1, -5}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, &c.gameObject());
    EXPECT_NEAR(hit->point.z, -c.radius, 0.02f);
}

TEST_F(PhysicsTest, TwoCharactersBlockEachOtherAndBothHearTheTouch) {
    Floor();
    CharacterMover& a = Character("A", {0, 0, 0});
    CharacterMover& b = Character("B", {3, 0, 0});
    // A would cover 6 m in the 3 s and B stands 3 m away, so they are sure to meet. B has no walk
    // speed, and A must be stopped by it.
    a.gameObject().addComponent<Walker>().walk = {2, 0, 0};
    b.gameObject().addComponent<Walker>();
    auto& aLog = a.gameObject().addComponent<ContactLog>();
    auto& bLog = b.gameObject().addComponent<ContactLog>();
    Seconds(3);
    EXPECT_NEAR(b.position().x - a.position().x, a.radius + b.radius, 0.05f);
    // The two stay pressed together for many steps, yet the touch is reported once, when it
    // begins.
    EXPECT_EQ(aLog.count("collision-enter:B"), 1);
    EXPECT_EQ(bLog.count("collision-enter:A"), 1);
}

TEST_F(PhysicsTest, MovingACharactersObjectByItsTransformPutsItThere) {
    Floor();
    CharacterMover& c = Character("Hero", {0, 0, 0});
    c.gameObject().addComponent<Walker>();
    Seconds(0.5f);
    // This writes the transform and does not call teleport, so the mover has to take over the new
    // place by itself. The fall of 0.5 m takes about 0.32 s, which fits in the half second that
    // follows.
    c.gameObject().transform().setWorldPosition({10, 0.5f, 5});  // a start point
    Seconds(0.5f);
    EXPECT_NEAR(c.position().x, 10, 1e-3f);
    EXPECT_NEAR(c.position().z, 5, 1e-3f);
    EXPECT_NEAR(c.position().y, 0, 0.05f);
    // The ray runs through the new place, which shows that the shape seen by physics moved along
    // with the transform.
    auto hit = Physics().raycast({10, 1, 0}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, &c.gameObject());
}
