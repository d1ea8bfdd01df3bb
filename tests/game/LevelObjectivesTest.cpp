// Kills and items against a level's requirement, dropped items and their
// pick-up, check points and self-removing objects, in the real gameplay scene.
// The tests call the components' collision and trigger callbacks with real
// objects; the fighter's real touches are the bot's (BotLevelsTest).
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/anim/PoseAnimator.h"
#include "engine/nav/Navigation.h"
#include "game/level/CheckPointCollection.h"
#include "game/level/DestroyMyObject.h"
#include "game/level/EnemyController.h"
#include "game/level/ItemController.h"
#include "kit/character/Character.h"
#include "LevelFixture.h"

namespace {

class LevelObjectives : public testsupport::LevelFixture {
protected:
    // An object of the running scene, at a local position under a parent of its own.
    engine::GameObject& Make(const std::string& name, const std::string& tag = "Untagged", engine::Vec3 at = {}) {
        engine::GameObject& holder = Engine().scenes().active()->createRoot(name + "Post");
        holder.transform().setLocalPosition({100, 0, 100});  // the drop uses the local position only
        engine::GameObject& o = holder.createChild(name);
        o.setTag(tag);
        o.transform().setLocalPosition(at);
        return o;
    }
    // A guard that carries the level's item `itemId`, as a level's file makes one.
    engine::GameObject& Carrier(int itemId, engine::Vec3 at = {}) {
        engine::GameObject& guard = Make(std::to_string(itemId), "Enemy", at);
        guard.addComponent<EnemyController>().itemId = itemId;
        return guard;
    }
    // The items the level's content holds right now.
    std::vector<engine::GameObject*> Items() {
        std::vector<engine::GameObject*> out;
        if (GamePlayController* g = Objectives())
            for (auto& child : g->gameObject().children())
                if (!child->isDestroyed() && child->getComponent<ItemController>()) out.push_back(child.get());
        return out;
    }
};

}  // namespace

// The result and the game state change with the fourth kill itself; the dialog follows later, so
// only that needs waiting for.
TEST_F(LevelObjectives, WithoutItemsTheKillThatReachesTheRequirementCompletesTheLevel) {
    StartWith(0);
    EnterAndPlay(0);
    Kill(3);
    Run("expect text HUD/KillCounter 3/4\nexpect level.result none\nexpect state.currentGameState 1");
    Kill(1);
    Run("expect text HUD/KillCounter 4/4\nexpect level.result complete\nexpect state.currentGameState 0");
    WaitForDialog("complete");
}

// Level index 2 asks for five kills and one item. This test and the next reach the two goals in
// opposite orders, and whichever comes last completes the level.
TEST_F(LevelObjectives, WithItemsKillsCountButOnlyTheLastPickUpCompletes) {
    StartWith(2);
    EnterAndPlay(2);
    Run("expect active HUD/KillCounter true\nexpect text HUD/KillCounter 0/5");
    Kill(5);
    Run("expect text HUD/KillCounter 5/5\nexpect level.result none\nexpect state.currentGameState 1");
    Run("call GamePlayController.PickItem 0\nexpect level.items 1/1\nexpect level.result complete");
}

TEST_F(LevelObjectives, WithItemsPickedUpFirstTheKillThatReachesTheRequirementCompletes) {
    StartWith(2);
    EnterAndPlay(2);
    Run("call GamePlayController.PickItem 0\nexpect level.items 1/1\nexpect level.result none");
    Kill(4);
    Run("expect level.result none\nexpect text HUD/KillCounter 4/5");
    Kill(1);
    Run("expect level.result complete");
}

TEST_F(LevelObjectives, ADroppedItemIsPickedUpByTheFighterOnlyAndGoesTwoSecondsLater) {
    StartWith(3);
    EnterAndPlay(3);
    GamePlayController* objectives = Objectives();
    ASSERT_NE(objectives, nullptr);
    engine::GameObject& guard = Carrier(0, {10, 0.1f, 4});  // standing on the courtyard
    objectives->DropItem(guard);
    auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    engine::GameObject& item = *items[0];
    EXPECT_EQ(item.name(), "MagnaCarta(Clone)");
    const engine::Vec3 p = item.transform().worldPosition();
    EXPECT_TRUE(p.x == 12 || p.x == 13) << p.x;
    EXPECT_FLOAT_EQ(p.y, 0.35f);
    EXPECT_TRUE(p.z == 6 || p.z == 7) << p.z;
    EXPECT_FALSE(item.child(0).activeSelf()) << "the pick-up light starts hidden";

    auto* pickUp = item.getComponent<ItemController>();
    engine::GameObject& rock = Make("Rock");
    pickUp->onCollisionEnter(rock);
    EXPECT_TRUE(Logged("Untagged:Rock"));
    // Only the fighter's side picks up, whatever the object's tag says.
    pickUp->onCollisionEnter(Make("Impostor", "Player"));
    Run("expect level.items 0/1");

    engine::GameObject& fighter = *Hud().mPlayer.get();
    pickUp->onCollisionEnter(fighter);
    EXPECT_TRUE(Logged("Player:Fighter0"));
    EXPECT_TRUE(item.child(0).activeSelf());
    auto* animation = item.getComponent<engine::PoseAnimator>();
    ASSERT_NE(animation, nullptr);
    Run("frames 3");
    EXPECT_EQ(animation->currentState(), "Activate");
    Run("expect level.items 1/1\nexpect level.result none");
    // A second touch does nothing: the flourish plays on, not from the start again.
    const double played = animation->currentPhase();
    pickUp->onCollisionEnter(fighter);
    Run("frames 1");
    EXPECT_GT(animation->currentPhase(), played);

    Wait(1.9f);
    EXPECT_EQ(Items().size(), 1u);
    Wait(0.2f);
    EXPECT_TRUE(Items().empty());
}

// Level 4's file puts the Magna Carta on one guard: that guard carries its id,
// and its fall, through its own death event, drops the item.
TEST_F(LevelObjectives, TheCarrierFromTheLevelsFileDropsItsItemWhenItFalls) {
    StartWith(3);
    EnterAndPlay(3);
    GamePlayController* objectives = Objectives();
    ASSERT_NE(objectives, nullptr);
    engine::GameObject* carrier = objectives->gameObject().findPath("Guards/0");
    ASSERT_NE(carrier, nullptr);
    auto* hooks = carrier->getComponent<EnemyController>();
    ASSERT_NE(hooks, nullptr);
    EXPECT_EQ(hooks->itemId, 0);
    kit::Damage blow;
    blow.damageValue = 100000;
    blow.ignoreDefense = true;
    carrier->getComponent<kit::Character>()->TakeDamage(blow);
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items()[0]->name(), "MagnaCarta(Clone)");
    Run("expect level.kills 1");
}

TEST_F(LevelObjectives, AnItemDroppedAgainstAWallStopsShortOfItOnGroundTheFighterCanReach) {
    StartWith(3);
    EnterAndPlay(3);
    GamePlayController* objectives = Objectives();
    ASSERT_NE(objectives, nullptr);
    // A carrier falling a metre from the castle's east wall: 2 or 3 m east is inside the wall.
    auto ground = engine::navigation().nearestPoint({46.5f, 0, 0}, 2);
    ASSERT_TRUE(ground.has_value());
    objectives->DropItem(Carrier(0, *ground));
    auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    const engine::Vec3 p = items[0]->transform().worldPosition();
    EXPECT_LT(p.x, 47.5f - 0.3f) << "short of the wall's inner face";
    auto walkable = engine::navigation().nearestPoint(p, 0.6f);
    ASSERT_TRUE(walkable.has_value()) << "on the walkable ground";
    EXPECT_NEAR(p.y, walkable->y + 0.25f, 0.3f);
}

TEST_F(LevelObjectives, ADropOrPickUpThatNamesNoItemOfTheLevelIsRefusedWithALogLine) {
    StartWith(2);
    EnterAndPlay(2);
    GamePlayController* objectives = Objectives();
    ASSERT_NE(objectives, nullptr);
    // The name is no item id: only the guard's own says what it carries.
    objectives->DropItem(Make("0", "Enemy"));
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(Logged("GamePlayController.DropItem: the guard 0Post/0 carries no item of this level (0 to 1 "
                       "exclusive); nothing dropped"));
    for (int id : {1, -1}) {
        SCOPED_TRACE(id);
        objectives->DropItem(Carrier(id));
        EXPECT_TRUE(Items().empty());
    }
    Run("call GamePlayController.PickItem 3\nexpect level.items 0/1");
    EXPECT_TRUE(Logged("GamePlayController.PickItem: item 3 is not one of this level's 1 items; nothing counted"));
}

TEST_F(LevelObjectives, ACheckPointGoesWhenTheFighterWalksIntoIt) {
    StartWith(0);
    EnterLevel(0);
    Frames(2);
    auto* point = Get<CheckPointCollection>("Level1CastleGate(Clone)/CheckPoints/CheckPoint");
    ASSERT_NE(point, nullptr);
    point->onTriggerEnter(Make("Crate"));
    Frames(1);
    ASSERT_NE(Find("Level1CastleGate(Clone)/CheckPoints/CheckPoint"), nullptr);
    point->onTriggerEnter(*Hud().mPlayer.get());
    Frames(1);
    EXPECT_EQ(Find("Level1CastleGate(Clone)/CheckPoints/CheckPoint"), nullptr);
}

TEST_F(LevelObjectives, ASelfRemovingObjectGoesAfterItsDelayOfGameTime) {
    StartWith(0);
    EnterLevel(0);
    engine::GameObject& spark = Make("Spark");
    spark.addComponent<DestroyMyObject>().delay = 1.5f;
    // The two waits bracket the 1.5 s delay: the object is still there at 1.45 s and gone by 1.55
    // s.
    Wait(1.45f);
    EXPECT_NE(Find("SparkPost/Spark"), nullptr);
    Wait(0.1f);
    EXPECT_EQ(Find("SparkPost/Spark"), nullptr);
}
