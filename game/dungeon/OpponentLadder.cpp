/*
 * Holds the two ladder tables and turns comma-joined ladder texts into checked lists. Both parsers
 * have the same shape: SplitTexts cuts the text for kLadderPositions entries, and a single bad
 * entry rejects the whole text, so a caller gets a full list or nothing. The two reads at the end
 * pass straight on to the stored-value helpers.
 */
#include "game/dungeon/OpponentLadder.h"

#include <charconv>

#include "engine/runtime/Engine.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"
#include "game/state/StoredValues.h"

const std::array<std::string_view, kLadderPositions> kPlayersOpponentOrder = {
    "0,1,2,3,4,5,6,7,8,9,10", "", "", "", "4,3,5,2,0,1,7,8,6,9,10", "", "", "7,0,4,1,3,5,6,8,2,9,10",
    "8,2,1,0,4,6,5,7,3,9,10", "", "",
};

const std::array<std::string_view, kLadderPositions> kOpponentUnlockedStatus = {
    "1,1,0,0,0,0,0,0,0,0,0", "", "", "", "1,1,0,0,0,0,0,0,0,0,0", "", "", "1,1,0,0,0,0,0,0,0,0,0",
    "1,1,0,0,0,0,0,0,0,0,0", "", "",
};

// For fighter 4 the text "4,3,5,2,0,1,7,8,6,9,10" gives 4 at position 0 and opponent 3 at position
// 1.
std::optional<std::vector<int>> ParseOpponentOrder(std::string_view orderText) {
    std::optional<std::vector<std::string>> parts = SplitTexts(orderText, kLadderPositions);
    if (!parts) return std::nullopt;
    std::vector<int> order;
    for (const std::string& part : *parts) {
        int index = -1;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
        // from_chars stops at the first character it cannot use, so without the end check "3x"
        // would pass as 3.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        if (index < 0 || index >= kLadderPositions) return std::nullopt;
        order.push_back(index);
    }
    return order;
}

std::optional<std::vector<std::string>> ParseUnlockStatus(std::string_view statusText) {
    std::optional<std::vector<std::string>> entries = SplitTexts(statusText, kLadderPositions);
    if (!entries) return std::nullopt;
    for (const std::string& e : *entries)
        if (e != "0" && e != "1") return std::nullopt;
    // The fighter's own slot and the first opponent are open from the start.
    if ((*entries)[0] != "1" || (*entries)[1] != "1") return std::nullopt;
    return entries;
}

UnlockStatusRead ReadUnlockStatus(int fighter, std::string_view defaultText) {
    return ReadStoredOpponentStatus(fighter, defaultText);
}

int SelectedDungeonFighter() {
    // The ladder of the fighter that will fight the duel: one the player bought.
    return ReadStoredSelection(PlayPrefName::PLAYER_SELECTED, session().currentPlayer);
}
