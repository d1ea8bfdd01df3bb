#pragma once
// What a campaign came to, one row a story level or duel, as the table on the
// terminal, the CSV beside the profile and the summary line:
//
//   campaign easy: levels won 10/10, duels won 7/10, most tries 3, wall 21.4 s
//
// A row's measures are its last try's (the one that won it, or the last that
// failed); its coins are those in hand as it started (after the shopping
// before it) and after it; "free" is what the wheel and the videos gave in the
// visit to the menu before it, "spent" what the shops took then and "bought"
// what that bought. A level or duel behind a wall was not played. A second
// CSV holds every try.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/campaign/CampaignOptions.h"
#include "app/campaign/FightTries.h"

namespace app::campaign {

struct PlayRecord {
    bool duel = false;
    int number = 0;  // the level, 1..10, or the ladder position, 1..10
    bool played = false;
    std::vector<TryRecord> tries;
    int free = 0, spent = 0;
    int coinsBefore = 0, coinsAfter = 0;
    std::string bought;

    bool won() const { return !tries.empty() && tries.back().result == "won"; }
    std::string name() const;  // "level 3", "duel 7"
};

struct CampaignResult {
    Difficulty difficulty = Difficulty::Easy;
    uint64_t seed = 1;
    int levels = 0, duels = 0;  // how many it set out to play
    std::vector<PlayRecord> plays;
    double wallSeconds = 0;

    int levelsWon() const;
    int duelsWon() const;
    int mostTries() const;
};

void PrintTableHead(std::ostream& out, const CampaignResult& result);
void PrintRow(std::ostream& out, const PlayRecord& play);
std::string SummaryLine(const CampaignResult& result);
std::string Csv(const CampaignResult& result);
// Every try of every level and duel, in order: what the table keeps of the last
// try only (a try with no kill, the blows of each).
std::string TriesCsv(const CampaignResult& result);

}  // namespace app::campaign
