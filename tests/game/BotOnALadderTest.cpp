// The bot on a ladder its way does not climb (the fighter walked into the
// foot of one): it gets down and goes on, as a player would, instead of
// hanging there for good.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LevelFixture.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterMover.h"
#include "kit/camera/ThirdPersonCamera.h"

namespace {

class BotOnALadder : public testsupport::LevelFixture {
protected:
    engine::GameObject& Fighter() { return *Find("Fighter0"); }
    bool Climbing() { return Query("kit.Fighter0.climbing") == "true"; }
};

engine::Vec3 Flat(engine::Vec3 v) { return engine::Vec3{v.x, 0, v.z}.normalized(); }

}  // namespace

TEST_F(BotOnALadder, GetsDownFromALadderItsWayDoesNotClimbAndGoesOn) {
    StartWith(0);
    EnterAndPlay(0);
    engine::GameObject* ladder = nullptr;
    for (engine::GameObject* o : Engine().scenes().findWithTag("Ladder"))
        if (o->name() == "EastWallLadder") ladder = o;
    ASSERT_TRUE(ladder);
    // At the ladder's foot, the stick into its face: the fighter takes hold.
    const engine::Vec3 outward = Flat(ladder->transform().forward());
    const engine::Vec3 foot = ladder->transform().worldPosition() + outward * 0.5f;
    Fighter().getComponent<engine::CharacterMover>()->teleport(foot);
    Frames(2);
    const engine::Vec3 ahead = Flat(Find("MainCamera")->transform().forward());
    const engine::Vec3 right = engine::cross({0, 1, 0}, ahead);
    Run("move " + std::to_string(engine::dot(-outward, right)) + " " + std::to_string(engine::dot(-outward, ahead)));
    for (int i = 0; i < 60 && !Climbing(); ++i) Frames(1);
    ASSERT_TRUE(Climbing());
    Run("move 0 0");
    Frames(10);
    ASSERT_TRUE(Climbing());  // it hangs there while nothing moves it

    // The guard the bot goes for is along the wall from the ladder, and the
    // camera looks at the wall: the stick's way there has no forward (or back)
    // for climbing by.
    const engine::Vec3 along = engine::cross({0, 1, 0}, outward);
    engine::GameObject* guard = nullptr;
    for (engine::GameObject* g : Engine().scenes().findWithTag("Enemy"))
        if (!guard) guard = g;
    ASSERT_TRUE(guard);
    guard->getComponent<engine::CharacterMover>()->teleport(foot + along * 16.0f);
    auto* camera = Find("MainCamera")->getComponent<kit::ThirdPersonCamera>();
    camera->Orbit(std::atan2(-outward.x, -outward.z) * 57.2957795f - camera->yaw(), 0);
    Frames(1);
    Run("autoplay on");
    for (int i = 0; i < 5 * 60 && Climbing(); ++i) Frames(1);
    EXPECT_FALSE(Climbing());
    EXPECT_LT(Fighter().transform().worldPosition().y, 0.5f);
    Frames(3 * 60);
    EXPECT_GT(engine::distance(Fighter().transform().worldPosition(), foot), 2.0f) << Query("autoplay");
}
