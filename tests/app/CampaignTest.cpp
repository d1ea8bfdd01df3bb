// The campaign through the real binary: the Easy campaign's first three
// levels each won within two tries (the game's first levels must stay fair),
// its table, CSVs and chart; the same seed playing the same campaign, a duel
// included; options it cannot play with refused with a clear line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameBinary.h"

using testsupport::BinaryRun;
using testsupport::GameBinary;

namespace {

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// check on its contents.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A CSV's rows split at its commas, a quoted field kept whole.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Starting with one empty field makes a line without commas one field, and a comma at the
        // end of a line leaves an empty last field.
        std::vector<std::string> fields(1);
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            // Two quotes inside a quoted field stand for one, so "say ""hi"", now" reads as say
            // "hi", now. This must be tested before the plain quote, which would end the field.
            if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') fields.back() += line[++i];
            else if (c == '"') quoted = !quoted;
            else if (c == ',' && !quoted) fields.emplace_back();
            else fields.back() += c;
        }
        rows.push_back(fields);
    }
    return rows;
}

// Standard output but for the lines that change from run to run (the wall
// time, the temporary folder).
std::string Tables(const std::string& out) {
    // Cuts the time off the end of the summary, so "most tries 1, wall 12.3 s" is compared as
    // "most tries 1", and drops the lines that name a table's path.
    std::string kept;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("campaign: table ", 0) != 0) kept += std::regex_replace(line, std::regex(", wall [0-9.]+ s$"), "") + "\n";
    return kept;
}

}  // namespace

TEST(Campaign, OnEasyEachOfTheFirstThreeLevelsIsWonWithinTwoTries) {
    GameBinary game;
    BinaryRun r = game.run("--headless --campaign easy --campaign-levels 3 --campaign-duels 0");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // The line breaks at both ends make the summary a whole line of its own, and [12] lets the
    // hardest level take one try or two.
    EXPECT_TRUE(std::regex_search(r.out, std::regex("\ncampaign easy: levels won 3/3, duels won 0/0, most tries [12], "
                                                    "wall [0-9]+\\.[0-9] s\n")))
        << r.out;

    const auto rows = CsvRows(ReadAll(game.dir() / "campaign-easy.csv"));
    // The sizes are asserted, not just expected, because the code below indexes into the rows.
    ASSERT_EQ(rows.size(), 4u) << "a head and three levels";
    const std::vector<std::string>& head = rows[0];
    ASSERT_EQ(head.size(), 19u);
    // A name that is not in the head gives head.size(), one past the last field, so the names used
    // below must match the head exactly.
    auto column = [&](const std::string& name) { return std::find(head.begin(), head.end(), name) - head.begin(); };
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        ASSERT_EQ(row.size(), head.size()) << "row " << i;
        // Row 0 is the head, so row i must be level i: this checks the order of the rows as well
        // as their kind.
        EXPECT_EQ(row[column("kind")] + " " + row[column("number")], "level " + std::to_string(i));
        EXPECT_EQ(row[column("result")], "won") << "level " << i;
        EXPECT_LE(std::stoi(row[column("tries")]), 2) << "level " << i << " took more than two tries on Easy";
        EXPECT_EQ(row[column("kills")], row[column("required")]) << "level " << i;
        EXPECT_GT(std::stoi(row[column("coins_after")]), std::stoi(row[column("coins_before")])) << "it paid";
    }
    // The head and at least one try for each of the three levels; a level won at the second try
    // adds one more.
    EXPECT_GE(CsvRows(ReadAll(game.dir() / "campaign-easy-tries.csv")).size(), 4u);
    const std::string chart = ReadAll(game.dir() / "campaign-easy.svg");
    EXPECT_EQ(chart.rfind("<?xml", 0), 0u);
    EXPECT_NE(chart.find(">L3</text>"), std::string::npos) << "a column for each level";
    EXPECT_NE(chart.find("</svg>"), std::string::npos);
}

TEST(Campaign, TheSameSeedPlaysTheSameCampaignADuelIncluded) {
    const std::string args = "--headless --campaign medium --campaign-levels 1 --campaign-duels 1 --seed 7";
    GameBinary first, second;
    BinaryRun a = first.run(args), b = second.run(args);
    ASSERT_EQ(a.exitCode, 0) << a.out << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.out << b.err;
    // Makes sure a duel really was played, or the comparisons below could agree without covering
    // one.
    EXPECT_NE(a.out.find("\nduel 1 "), std::string::npos) << a.out;
    EXPECT_EQ(Tables(a.out), Tables(b.out));
    // Compared whole, without the filtering that standard output needs, so nothing in this CSV may
    // depend on the clock or the folder.
    EXPECT_EQ(ReadAll(first.dir() / "campaign-medium-tries.csv"), ReadAll(second.dir() / "campaign-medium-tries.csv"));
}

TEST(Campaign, WhatItCannotPlayWithIsRefusedWithAClearLineAndExitCodeTwo) {
    GameBinary game;
    // A profile that is there already is somebody's progress: it stays as it was.
    std::ofstream(game.profile()) << "not to be touched";
    struct Case {
        std::string args;
        std::string says;
    };
    // Covers a missing value, an unknown word, the wrong letter case, a count without its
    // campaign, and counts just above and just below the range or not numbers at all. The rest are
    // options that clash with a campaign playing by itself, and a profile that already exists.
    const std::vector<Case> cases = {
        {"--campaign", "--campaign needs a difficulty: easy, medium or hard"},
        {"--campaign normal", "--campaign takes easy, medium or hard, not normal"},
        {"--campaign Easy", "--campaign takes easy, medium or hard, not Easy"},
        {"--campaign-levels 3", "--campaign-levels and --campaign-duels go with --campaign"},
        {"--campaign easy --campaign-levels 11", "--campaign-levels needs a whole number from 0 to 10"},
        {"--campaign easy --campaign-duels -1", "--campaign-duels needs a whole number from 0 to 10"},
        {"--campaign easy --campaign-levels two", "--campaign-levels needs a whole number from 0 to 10"},
        {"--campaign hard --script x.txt", "--campaign plays by itself"},
        {"--campaign hard --autoplay", "--campaign plays by itself"},
        {"--campaign easy --profile " + game.profile(), "--campaign plays from a fresh profile, and " + game.profile() +
                                                             " is there already"},
    };
    for (const Case& c : cases) {
        BinaryRun r = game.run("--headless " + c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.out << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
        // The summary line is printed once a campaign has been played, so it must be missing here.
        EXPECT_EQ(r.out.find("campaign easy:"), std::string::npos) << c.args << ": nothing was played";
    }
    // Read after all the cases have run, so no refusal, whatever its reason, may have written to
    // the profile.
    EXPECT_EQ(ReadAll(game.profile()), "not to be touched");
}
