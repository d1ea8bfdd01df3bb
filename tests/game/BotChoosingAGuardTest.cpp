// The bot choosing between two guards below the Royal Gate's wall walk, each
// reached by the way off the walk at the other's end: once it has turned from
// one to the other, it keeps to that one and gets there, instead of turning
// back each time the first is the nearer as the crow flies and pacing the walk
// for good.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterMover.h"
#include "kit/ai/AIController.h"

namespace {

constexpr int kRoyalGateWall = 7;

class BotChoosingAGuard : public testsupport::LevelFixture {
protected:
    // The level's n-th guard, whatever its kind (a guard is named after its kind).
    engine::GameObject& Guard(int n) {
        const std::string guards = "Level8RoyalGateWall(Clone)/Guards/";
        for (const char* kind : {"Guard", "Captain", "Royalguard", "King"})
            if (engine::GameObject* g = Find(guards + kind + std::to_string(n))) return *g;
        ADD_FAILURE() << "no guard " << n << " in level 8";
        return *Find("Fighter0");
    }
    // A guard that holds its ground where it is put (it still turns and swings).
    void Post(int n, const engine::Vec3& at) {
        Guard(n).getComponent<engine::CharacterMover>()->teleport(at);
        for (auto& c : Guard(n).components())
            if (auto* ai = dynamic_cast<kit::AIController*>(c.get())) ai->walkSpeed = ai->runSpeed = 0;
    }
};

}  // namespace

TEST_F(BotChoosingAGuard, KeepsToTheGuardItGoesForWhenTheOtherIsNearerOnlyAsTheCrowFlies) {
    StartWith(kRoyalGateWall);
    EnterAndPlay(kRoyalGateWall);
    for (int n : {1, 3, 4, 5, 6}) Guard(n).setActive(false);
    Post(2, {11.84f, 0.02f, 25.87f});  // below the walk's west end
    Post(7, {24.75f, 0.02f, 17.63f});  // below its east end
    // Half way down the walk's stair: the west guard is the nearer, and the way
    // to it goes down the stair eastwards, where the east guard becomes nearer
    // as the crow flies, though its way goes back up the walk.
    Find("Fighter0")->getComponent<engine::CharacterMover>()->teleport({19.0f, 4.4f, 23.3f});
    Frames(2);
    Run("autoplay on");
    bool fought = false;
    for (int i = 0; i < 20 * 60 && !fought; ++i) {
        Frames(1);
        fought = Query("autoplay").rfind("fighting", 0) == 0;
    }
    EXPECT_TRUE(fought) << Query("autoplay") << " at " << Query("kit.Fighter0.position");
}
