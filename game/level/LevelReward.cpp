#include "game/level/LevelReward.h"

namespace {
constexpr int kLevelBonusBase = 500;
constexpr int kLevelBonusStep = 50;
constexpr int kLastLevelThatUnlocks = 8;  // clearing the last level unlocks nothing
constexpr int kLastOpponentThatUnlocks = 10;
}  // namespace

Reward RewardFor(const LevelOutcome& o) {
    Reward r;
    r.levelBonus = kLevelBonusBase + kLevelBonusStep * o.index;
    // Only the first clear of the newest level (or a rung of the ladder) earns the time.
    const bool earnsTime = o.duel ? o.index <= kLastOpponentThatUnlocks
                                  : o.index >= o.unlockedBefore && o.index <= kLastLevelThatUnlocks;
    if (earnsTime) r.timeBonus = o.secondsLeft * (o.index + 1);
    r.unlocksNextLevel = !o.duel && earnsTime;
    r.unlocksNextOpponent = o.duel && earnsTime;
    r.total = r.levelBonus + r.timeBonus;
    return r;
}
