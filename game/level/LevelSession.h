#pragma once
// What one load of the gameplay scene comes to, on the HUD's object, in story
// levels and duels alike: the guards killed and the items picked up against
// the level's requirement, the one result, and the payment of a win. The
// level's objectives (GamePlayController) and the countdown (TimeController)
// report here; the HUD hears what it has to show (the kill display, a result
// to bring up) and sequences the dialogs.
//
// - The level completes on whichever comes last: the kill that reaches the
//   required number, or the pick-up of the last outstanding item. The check
//   is made on every kill and every pick-up, and each time it holds the
//   completion is asked for again; the claim below keeps the one result.
// - The countdown running out asks for the failed result.
// - A level has one result. The first complete or failed claim in a load of
//   the scene stands; a later one is refused, so a level never pays twice,
//   pays after the fighter fell, or shows "failed" after paying. Pausing is
//   not a result.
// - The payment (PayReward), when the complete dialog comes up: the reward of
//   the win (LevelReward.h) on the mode, the level or ladder position, the
//   level unlocked before and the countdown's seconds left (which the HUD
//   reads off its timer); the unlock is stored and the total paid through
//   AddedCoins, which saves both.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/level/LevelReward.h"

class LevelSession : public engine::Component {
    BK_COMPONENT(LevelSession)
public:
    enum class LevelResult { None, Complete, Failed };
    static constexpr float kCompleteDelay = 1.0f;  // seconds the complete request passes on
    static constexpr float kTimeUpDelay = 0.5f;

    // What the HUD hears.
    std::function<void(bool withItems)> onObjectivesStarted;
    std::function<void(int kills)> onKillsCounted;
    std::function<void(LevelResult result, float delay)> onResultDue;

    // The objectives. Kills and items count from when play starts.
    int enemyDiedCounter = 0;
    std::vector<bool> collectItemStatus;  // one flag per item, true once picked up
    bool isItemExistInLevel = false;

    // Reports: the level's objectives when play starts, each kill and each
    // pick-up (false for an id that is none of the level's items), and the
    // countdown running out.
    void ObjectivesStarted(bool withItems, size_t itemCount);
    void EnemyDied();
    bool PickItem(int itemID);
    void TimeUp();

    int RequiredKills() const;  // this level's entry of Enemy_Death_Required_Counter
    int CollectedItems() const;

    // The one result: true for the claim that sets it, false once there is one.
    bool ClaimResult(LevelResult result);
    bool hasResult() const { return result_ != LevelResult::None; }
    LevelResult result() const { return result_; }

    // A won level or duel, with `secondsLeft` on its countdown: unlocks, pays
    // and returns what was paid.
    Reward PayReward(int secondsLeft);
    // A won duel opens the next opponent of the fighter's ladder (saved with
    // the coins that follow).
    void UnlockedNextOpponentPlayer();

private:
    bool AnyItemOutstanding() const;
    void CheckComplete();
    LevelResult result_ = LevelResult::None;
};

const char* ResultName(LevelSession::LevelResult result);
