/*
 * Holds the per-level tables and the coin and spin arithmetic. A currency change goes through one
 * helper that updates the session's balance, writes the same number to the store and saves at
 * once, so the two agree after each call. The links are read from the settings on each request.
 */
#include "game/state/GameContants.h"

#include <algorithm>
#include <limits>

#include "engine/runtime/Engine.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"

const std::array<std::string, GameContants::Total_Levels> GameContants::objectivesText = {
    "First kill the guards which placed on castle gate and then go inside!",
    "Kill the enemy guards which come into your way!",
    "Kills the Captain guard because he protects the king of the castle!",
    "Kill the guards which placed on the castle wall!",
    "Kill the Captain guards they are trying to make a plan for king escape!",
    "Takeout all of them and clear the Royal Gate!",
    "Kill all of them and clear the Royal Gate2!",
    "Clear the Royal Gate wall from guards!",
    "Climb over the wall and go inside the Golden Royal area. Takeout all the Royal guards!",
    "It is final challange for you, kill the King of Castle!",
};

// Indexed by level like the other two tables, so entry i of each describes the same level.
const std::array<int, GameContants::Total_Levels> GameContants::Enemy_Death_Required_Counter = {
    4, 4, 5, 4, 7, 8, 8, 7, 8, 6};

const std::array<int, GameContants::Total_Levels> GameContants::timeRequiredForEachLevel = {
    300, 325, 350, 375, 400, 425, 450, 475, 500, 600};

std::string GameContants::MoreGames() { return engine::settings().get("link.more_games"); }
std::string GameContants::RateUS() { return engine::settings().get("link.rate_us"); }
std::string GameContants::PrivacyPolice() { return engine::settings().get("link.privacy_policy"); }

namespace {
// Coins and spins only ever need to stop at the ends of int: wrapping past the
// top would turn a rich profile into 0 coins after the clamp.
int addClamped(int balance, int amount) {
    // Summed in 64 bits so the clamp sees the true total: 2147483000 + 1000 is cut to 2147483647,
    // and 100 - 250 becomes 0. An overspend is not refused, it just empties the balance.
    long long sum = static_cast<long long>(balance) + amount;
    sum = std::clamp<long long>(sum, 0, std::numeric_limits<int>::max());
    return static_cast<int>(sum);
}

// The balance is a reference into the session, so the live value changes together with the stored
// one.
int addAndSave(int& balance, int amount, GameContants::PlayPrefNames key) {
    balance = addClamped(balance, amount);
    engine::store().setInt(PrefKey(key), balance);
    engine::store().save();
    return balance;
}
}  // namespace

int GameContants::AddedCoins(int pVal) {
    return addAndSave(session().coinsInHand, pVal, PlayPrefNames::COINS_IN_HAND);
}

int GameContants::AddedSpins(int pVal) {
    return addAndSave(session().spinInHand, pVal, PlayPrefNames::SPIN_IN_HAND);
}

// Out-of-range indexes go to the nearest end: -1 gives 300 and 12 gives 600.
int GameContants::TimeForLevel(int index) {
    if (index < 0) index = 0;
    if (index >= Total_Levels) index = Total_Levels - 1;
    return timeRequiredForEachLevel[static_cast<size_t>(index)];
}
