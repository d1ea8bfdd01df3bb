/*
 * Counts kills and pick-ups and turns them into result requests, then pays for a win. Reports only
 * raise onResultDue; result_ changes in ClaimResult alone, so a request may repeat without harm.
 * PayReward does not consult the claim, so the caller has to pay only after its Complete claim
 * returned true. RewardFor decides which unlocks a win earns, and those are written before the
 * coins are added.
 */
#include "game/level/LevelSession.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Engine.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"
#include "game/state/StoredValues.h"

namespace {
using G = GameContants;
// Eleven ladder positions, with 0 and 1 open from the start.
constexpr const char* kDefaultOpponentStatus = "1,1,0,0,0,0,0,0,0,0,0";
}  // namespace

const char* ResultName(LevelSession::LevelResult r) {
    switch (r) {
        case LevelSession::LevelResult::Complete: return "complete";
        case LevelSession::LevelResult::Failed: return "failed";
        case LevelSession::LevelResult::None: break;
    }
    return "none";
}

int LevelSession::RequiredKills() const {
    const int level = session().currentLevel;
    // A level outside the table needs 0 kills, so its first kill completes it unless items are
    // still outstanding.
    if (level < 0 || level >= G::Total_Levels) return 0;
    return G::Enemy_Death_Required_Counter[static_cast<size_t>(level)];
}

int LevelSession::CollectedItems() const {
    return static_cast<int>(std::count(collectItemStatus.begin(), collectItemStatus.end(), true));
}

bool LevelSession::AnyItemOutstanding() const {
    // An empty list has nothing outstanding, so such a level is decided by kills alone.
    return std::find(collectItemStatus.begin(), collectItemStatus.end(), false) != collectItemStatus.end();
}

void LevelSession::ObjectivesStarted(bool withItems, size_t itemCount) {
    isItemExistInLevel = withItems;
    if (withItems) collectItemStatus.assign(itemCount, false);
    if (onObjectivesStarted) onObjectivesStarted(withItems);
}

void LevelSession::CheckComplete() {
    // The comparison is >= because kills go on counting while items are missing: with 5 required
    // and the last item picked up after 7 kills, the level still completes.
    if (enemyDiedCounter >= RequiredKills() && onResultDue) onResultDue(LevelResult::Complete, kCompleteDelay);
}

void LevelSession::EnemyDied() {
    ++enemyDiedCounter;
    // With items outstanding a kill only counts; the last pick-up completes.
    if (!(isItemExistInLevel && AnyItemOutstanding())) CheckComplete();
    if (onKillsCounted) onKillsCounted(enemyDiedCounter);
}

bool LevelSession::PickItem(int itemID) {
    if (itemID < 0 || itemID >= static_cast<int>(collectItemStatus.size())) return false;
    collectItemStatus[static_cast<size_t>(itemID)] = true;
    if (!AnyItemOutstanding()) CheckComplete();
    return true;
}

void LevelSession::TimeUp() {
    if (onResultDue) onResultDue(LevelResult::Failed, kTimeUpDelay);
}

bool LevelSession::ClaimResult(LevelResult result) {
    // None is refused as well, since storing it would leave hasResult() false after a claim that
    // succeeded.
    if (hasResult() || result == LevelResult::None) return false;
    result_ = result;
    return true;
}

Reward LevelSession::PayReward(int secondsLeft) {
    PlaySession& s = session();
    LevelOutcome won;
    won.duel = s.isDungeonModeActivated;
    won.index = won.duel ? s.currentOpponentPlayer : s.currentLevel;
    // Taken before the increment below, so the reward is worked out against the level unlocked
    // before this win.
    won.unlockedBefore = s.UnlockedLevel;
    won.secondsLeft = secondsLeft;
    const Reward reward = RewardFor(won);
    if (reward.unlocksNextLevel) {
        s.UnlockedLevel += 1;
        engine::store().setInt(PrefKey(PlayPrefName::UNLOCK_LEVEL), s.UnlockedLevel);
    }
    if (reward.unlocksNextOpponent) UnlockedNextOpponentPlayer();
    G::AddedCoins(reward.total);  // also saves the unlock above
    return reward;
}

void LevelSession::UnlockedNextOpponentPlayer() {
    const PlaySession& s = session();
    const std::string key = PrefKey(PlayPrefName::UNLOCK_OPPONENT_STATUS, s.currentPlayer);
    // A malformed status reads as the default ladder, which this win then mends.
    std::vector<std::string> status = ReadStoredOpponentStatus(s.currentPlayer, kDefaultOpponentStatus).entries;
    // A win at the top of the ladder names a position past its end: nothing changes.
    const int next = s.currentOpponentPlayer + 1;
    // Beating opponent 1 sets entry 2 to "1". Beating opponent 10 of the default eleven gives 11,
    // which fails the bound.
    if (next >= 0 && next < static_cast<int>(status.size())) status[static_cast<size_t>(next)].assign(1, '1');
    const std::string joined = JoinTexts(status);
    engine::log("UOrder:::" + joined);
    // Saved by the coin award that follows in the same result.
    engine::store().setString(key, joined);
}
