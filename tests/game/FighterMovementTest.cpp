// The fighter's body: its gaits, its jump, its climbs over the castle's
// ledges and ladders, and the camera that follows it without entering walls.
#include "kit/camera/ThirdPersonCamera.h"
#include "tests/support/FightFixture.h"

using namespace testsupport;

// Drives the fighter with text commands, steps the arena and measures where the body or the camera
// ends up. Tests build their own arenas, with walls placed so that the final height and z tell a
// climb from a stop at the side. Climbs are followed by polling the climbing field: once it has
// been true, false again means the climb is over. The last test applies this to the castle, moving
// one fighter from ledge to ledge.
class FighterMovement : public FightFixture {
protected:
    const std::string F = "kit.Fighters/Fighter0.";
    engine::Vec3 At() { return Fighter().position(); }
};

TEST_F(FighterMovement, TheStickWalksRunsAndWithSprintHeldSprintsAtTheGaitsSpeeds) {
    struct Case {
        const char* lines;
        float speed;
    };
    // Up to half stick the speed grows with the stick: 0.25 gives 0.8 and 0.5 gives 1.6. The last
    // case shows that holding sprint doesn't speed up a walk.
    for (const Case& c : {Case{"move 0 0.25", 0.8f}, Case{"move 0 0.5", 1.6f}, Case{"move 0 1", 4.2f},
                          Case{"move 0 1\nhold LeftShift", 6.8f}, Case{"move 0 0.5\nhold LeftShift", 1.6f}}) {
        StartArena({});
        Run(std::string(c.lines) + "\nwait 0.6");
        EXPECT_NEAR(Fighter().groundSpeed(), c.speed, 0.05f) << c.lines;
    }
}

TEST_F(FighterMovement, SprintingSpendsStaminaAndAJumpRisesAboutAMetreAndATenth) {
    StartArena({});
    Run("move 0 1\nhold LeftShift\nwait 2\nrelease LeftShift\nmove 0 0");
    // Sprinting costs 15 a second, so two seconds leave about 70; the tolerance equals a tenth of
    // a second of sprinting.
    EXPECT_NEAR(Fighter().currentStamina, 100 - 15 * 2, 1.5f);
    Run("wait 3");
    float top = 0;
    Run("tap Jump");
    // 90 frames are a second and a half, which must hold the whole jump, since the fighter has to
    // be grounded again afterwards.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        top = std::max(top, At().y);
    }
    EXPECT_NEAR(top, 1.1f, 0.08f);
    EXPECT_EQ(Query(F + "grounded"), "true");
}

TEST_F(FighterMovement, ALedgeBetweenHalfAMetreAndTwoMetresTwentyIsClimbedAndStoodOn) {
    struct Case {
        float height;
        bool climbs;
    };
    // The heights lie on both sides of the limits, not on them: 0.45 and 2.5 must fail, 1.2 and
    // 2.1 must succeed.
    for (Case c : {Case{0.45f, false}, Case{1.2f, true}, Case{2.1f, true}, Case{2.5f, false}}) {
        Plan plan;
        // Centred at half its height, the box stands on the floor. Its near face is at 2.5 - 0.75
        // = 1.75, which is why a fighter that was stopped must be short of 1.8.
        plan.walls.push_back({{0, c.height / 2, 2.5f}, {3, c.height, 1.5f}, "Climbable"});
        StartArena(plan);
        bool climbed = false;
        Run("move 0 1");
        // Walks into it for three seconds, or until it has climbed up.
        for (int i = 0; i < 60 * 3 && !(climbed && Query(F + "climbing") == "false"); ++i) {
            Frames(1);
            // Latched, because the field is false both before and after a climb; the loop may end
            // only on the second kind.
            climbed = climbed || Query(F + "climbing") == "true";
        }
        Run("move 0 0\nwait 0.5");
        EXPECT_EQ(climbed, c.climbs) << c.height << " m";
        if (c.climbs) {
            EXPECT_NEAR(At().y, c.height, 0.05f) << c.height << " m";
            EXPECT_EQ(Query(F + "grounded"), "true");
        } else {
            EXPECT_LT(At().y, 0.1f) << c.height << " m";
            EXPECT_LT(At().z, 1.8f) << "it stopped at the side";
        }
    }
}

TEST_F(FighterMovement, StackedBoxesAreClimbedOneAfterTheOther) {
    Plan plan;
    plan.walls.push_back({{0, 0.5f, 2.5f}, {1.1f, 1, 1.1f}, "Climbable"});
    // The first box tops out at 1 m and the second at 2 m, so from the first one the next climb is
    // 1 m.
    plan.walls.push_back({{0, 1, 3.9f}, {1.2f, 2, 1.2f}, "Climbable"});
    StartArena(plan);
    float highest = 0;
    Run("move 0 1");
    // Stops as soon as the fighter is nearly at 2 m, so that the held stick doesn't walk it off
    // the far side of the upper box.
    for (int i = 0; i < 60 * 3 && highest < 1.95f; ++i) {
        Frames(1);
        highest = std::max(highest, At().y);
    }
    Run("move 0 0\nwait 0.5");
    EXPECT_NEAR(At().y, 2, 0.05f);
    EXPECT_EQ(Query(F + "grounded"), "true");
}

TEST_F(FighterMovement, ABoxTooLowToClimbIsJumpedOnto) {
    Plan plan;
    plan.walls.push_back({{0, 0.3f, 2.5f}, {3, 0.6f, 1.5f}, "Climbable"});
    StartArena(plan);
    Run("move 0 1\nwait 0.8\ntap Jump\nwait 0.5\nmove 0 0\nwait 0.5");
    EXPECT_NEAR(At().y, 0.6f, 0.05f);
    EXPECT_EQ(Query(F + "grounded"), "true");
}

TEST_F(FighterMovement, ALadderTakesTheFighterUpOntoTheWalkwayAndBackDown) {
    // A wall 5 m high from z = 4 to 8, its ladder on the face towards the fighter.
    Plan plan;
    plan.walls.push_back({{0, 2.5f, 6}, {10, 5, 4}});
    StartArena(plan);
    engine::GameObject& ladder = Find("Level")->createChild("Ladder");
    ladder.setTag("Ladder");
    // The collider is 5 m high and 0.2 m thick, so it reaches from the floor to the wall's top and
    // from z = 3.8 to 4.0, flush with the wall's face.
    ladder.transform().setLocalPosition({0, 2.5f, 3.9f});
    ladder.transform().setLocalEulerAngles({0, 180, 0});  // +z away from the wall: towards the fighter
    ladder.addComponent<engine::Collider>(engine::BoxShape{{1, 5, 0.2f}}, true);
    Frames(2);

    Run("move 0 1");
    bool climbed = false;
    for (int i = 0; i < 60 * 8 && !(climbed && Query(F + "climbing") == "false"); ++i) {
        Frames(1);
        climbed = climbed || Query(F + "climbing") == "true";
    }
    Run("move 0 0\nwait 0.3");
    ASSERT_TRUE(climbed);
    EXPECT_NEAR(At().y, 5, 0.05f) << "on the walkway";
    EXPECT_GT(At().z, 4.3f) << "stepped off into the wall's top";

    // Back over the edge and down.
    Run("move 0 -1");
    // Without this reset the loop below would end before its first frame, as the climb up left the
    // flag true and the fighter is no longer climbing.
    climbed = false;
    for (int i = 0; i < 60 * 8 && !(climbed && Query(F + "climbing") == "false"); ++i) {
        Frames(1);
        climbed = climbed || Query(F + "climbing") == "true";
    }
    Run("move 0 0\nwait 0.3");
    EXPECT_TRUE(climbed);
    EXPECT_LT(At().y, 0.05f) << "down on the floor";
    EXPECT_LT(At().z, 4.0f);
}

TEST_F(FighterMovement, NeitherALongFrameNorASprintTakesTheFighterThroughAWall) {
    Plan plan;
    plan.walls.push_back({{0, 1.5f, 3}, {6, 3, 0.3f}});
    StartArena(plan);
    Run("move 0 1\nhold LeftShift");
    // At the sprint's 6.8 m/s a quarter-second frame covers 1.7 m, far more than the wall's 0.3 m,
    // so a check of the end position alone would miss the wall.
    for (int i = 0; i < 12; ++i) FrameOf(0.25f);
    // The wall's near face is at 2.85; the body's centre must stay another 0.3 m in front of it.
    EXPECT_LT(At().z, 3 - 0.15f - 0.3f);
}

TEST_F(FighterMovement, TheCameraStopsShortOfAWallBehindTheFighter) {
    Plan plan;
    plan.walls.push_back({{0, 2, -2}, {8, 4, 0.4f}});
    StartArena(plan);
    Frames(30);
    const engine::Vec3 camera = Find("MainCamera")->transform().worldPosition();
    // The wall is 0.4 m thick, so its face towards the fighter is at z = -1.8.
    EXPECT_GT(camera.z, -2 + 0.2f);
    // Turned round to look at the wall from the other side it backs off to its full distance.
    Run("look 180 0\nwait 1.5");
    const engine::Vec3 far = Find("MainCamera")->transform().worldPosition();
    EXPECT_GT(far.z, 3.5f);
}

TEST_F(FighterMovement, TheCastlesLadderTakesTheFighterOntoTheEastWallAndItsLedgesAreClimbed) {
    // At the foot of the east wall's ladder, facing the wall.
    Plan plan;
    plan.castle = true;
    plan.fighterAt = {45.5f, 0, -28};
    plan.fighterFacing = 90;
    StartArena(plan);
    engine::GameObject* ladder = Find("Castle")->findDescendant("EastWallLadder");
    ASSERT_NE(ladder, nullptr);
    const float top = ladder->transform().worldPosition().y + 6;
    Run("move 0 1");
    bool climbed = false;
    for (int i = 0; i < 60 * 10 && !(climbed && Query(F + "climbing") == "false"); ++i) {
        Frames(1);
        climbed = climbed || Query(F + "climbing") == "true";
    }
    Run("move 0 0\nwait 0.3");
    ASSERT_TRUE(climbed);
    EXPECT_NEAR(At().y, top, 0.1f) << "on the walkway";
    EXPECT_GT(At().x, 47.8f) << "stepped off into the wall's top";

    // Every ledge of the castle within the climbing rule is climbed from its side.
    int tried = 0;
    const auto ledges = Engine().scenes().findWithTag("Climbable");
    for (engine::GameObject* ledge : ledges) {
        // The collider is used without a null check, so whatever carries this tag in the castle
        // must have one.
        const auto* box = std::get_if<engine::BoxShape>(&ledge->getComponent<engine::Collider>()->shape);
        if (!box || tried >= 3) continue;
        const engine::Vec3 c = ledge->transform().worldPosition();
        const float height = c.y + box->size.y / 2;
        // Keeps boxes whose top lies a little inside the climbing limits and whose bottom is on
        // the floor. A box 2 m high centred at y = 1 passes; the same box centred at y = 2 has its
        // top at 3 and is skipped.
        if (height < 0.55f || height > 2.1f || c.y - box->size.y / 2 > 0.05f) continue;
        // One standing on its own, met from its -z side (turned boxes along their
        // own axis); a stack's upper boxes are reached from the lower ones.
        bool alone = true;
        for (engine::GameObject* other : ledges)
            if (other != ledge && (other->transform().worldPosition() - c).length() < 3.5f) alone = false;
        if (!alone) continue;
        const engine::Vec3 side = ledge->transform().forward();
        // Starts 1.2 m out from the near face: for a box 2 m deep that is 2.2 m from its centre.
        const engine::Vec3 from = c - side * (box->size.z / 2 + 1.2f);
        ++tried;
        Fighter().gameObject().transform().setWorldPosition({from.x, 0.05f, from.z});
        Fighter().gameObject().transform().setWorldRotation(engine::Quat::lookRotation(side));
        Run("frames 2\nlook 0 0");
        Run(StickTowards(c));
        bool up = false;
        for (int i = 0; i < 60 * 4 && !(up && Query(F + "climbing") == "false"); ++i) {
            Frames(1);
            up = up || Query(F + "climbing") == "true";
            // Aimed afresh after every frame, since the direction to the box changes as the
            // fighter moves.
            Run(StickTowards(c));
        }
        Run("move 0 0\nwait 0.3");
        EXPECT_TRUE(up) << ledge->path();
        EXPECT_NEAR(At().y, height, 0.1f) << ledge->path();
    }
    // Without this, a castle where no ledge passes the filters would let the loop succeed without
    // a single climb.
    EXPECT_GT(tried, 0) << "the castle has ledges to climb";
}

