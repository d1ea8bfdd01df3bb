// What the campaign writes of its plays: every CSV row keeps its columns (a
// purchase list with commas is one field, a level behind a wall an empty row),
// the table says which were not played, and the summary line reads as scripts
// expect it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/campaign/CampaignReport.h"

namespace {

using namespace app::campaign;

// One play for each shape of row: a level won on its second try, a level abandoned after
// kMostTries tries, and a level never reached, with no tries at all.
CampaignResult ThreeLevels() {
    CampaignResult r;
    r.difficulty = Difficulty::Hard;
    r.seed = 4;
    r.levels = 3;
    r.duels = 0;
    r.wallSeconds = 12.34;
    PlayRecord won{false, 1, true,
                   {{"lost", 20, 0, 1, 4, 9, 2, 1, 0, 0}, {"won", 41.26f, 0.5f, 4, 4, 3, 5, 6, 2, 3}},
                   300, 2750, 50, 600,
                   "Spartan bought, its damage +10; health +20"};
    PlayRecord wall{false, 2, true, {}, 0, 0, 600, 600, ""};
    for (int i = 0; i < kMostTries; ++i) wall.tries.push_back({"abandoned", 325, 0.8f, 2, 4, 7, 1});
    PlayRecord behind{false, 3, false, {}, 0, 0, 0, 0, ""};
    r.plays = {won, wall, behind};
    return r;
}

// Counts commas outside quotes, plus one: a,"b,c",d has three fields. A doubled quote inside a
// field flips the flag twice and so changes nothing.
size_t Fields(const std::string& line) {
    size_t n = 1;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) ++n;
    }
    return n;
}

}  // namespace

TEST(CampaignReport, EveryRowKeepsItsColumnsAndTheSummaryReadsAsScriptsExpect) {
    const CampaignResult r = ThreeLevels();
    // The most tries are those of the abandoned level, so the 10 here is kMostTries. The level not
    // played still counts in the 3, and 12.34 seconds are rounded to one decimal.
    EXPECT_EQ(SummaryLine(r), "campaign hard: levels won 1/3, duels won 0/0, most tries 10, wall 12.3 s");

    std::istringstream csv(Csv(r));
    std::string head, line;
    std::getline(csv, head);
    std::vector<std::string> rows;
    while (std::getline(csv, line)) rows.push_back(line);
    ASSERT_EQ(rows.size(), 3u);
    for (const std::string& row : rows) EXPECT_EQ(Fields(row), Fields(head)) << row;
    // The figures come from the last try, the win, not from the lost one before it: 41.26 is
    // written as 41.3 and 0.5 as 0.500, after a try count of 2.
    EXPECT_EQ(rows[0],
              "level,1,1,won,2,41.3,0.500,4,4,3,5,6,2,3,300,2750,50,600,\"Spartan bought, its damage +10; health +20\"");
    EXPECT_EQ(rows[1].rfind("level,2,1,abandoned,10,", 0), 0u) << rows[1];
    EXPECT_EQ(rows[2].rfind("level,3,0,", 0), 0u) << rows[2];

    std::istringstream tries(TriesCsv(r));
    std::getline(tries, head);
    int count = 0;
    while (std::getline(tries, line)) ++count;
    // The level that was not played adds no line here, although it has its row in the other CSV.
    EXPECT_EQ(count, 2 + kMostTries) << "every try, the lost one before the win too";

    std::ostringstream table;
    for (const PlayRecord& p : r.plays) PrintRow(table, p);
    EXPECT_NE(table.str().find("level 3"), std::string::npos);
    EXPECT_NE(table.str().find("not played"), std::string::npos);
    EXPECT_NE(table.str().find("Spartan bought, its damage +10; health +20"), std::string::npos);
}
