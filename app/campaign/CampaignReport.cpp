/*
 * Turns campaign results into text: a padded table for the terminal, a summary line, and two CSVs,
 * one with a row a play and one with a row a try. The table and the play CSV take a play's
 * measures from its last try, so a record marked as played must have one. Headings and cells are
 * matched by position alone, so a column added or moved must change in the heading and in the row
 * together.
 */
#include "app/campaign/CampaignReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace app::campaign {

namespace {

std::string Fixed(double v, int decimals) {
    char buf[32];
    // snprintf cuts off text that would overflow the buffer instead of writing past it.
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Rounds to the nearest whole: 0.856 gives 86%, and a sliver such as 0.004 shows as 0%.
std::string Percent(float fraction) { return std::to_string(static_cast<int>(std::lround(fraction * 100))) + "%"; }

// Text with no comma, quote or newline goes out as it is. Otherwise it is wrapped in quotes and
// inner quotes are doubled: 5" blade, old becomes "5"" blade, old".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// ",parried,dodged,ripostes"
std::string Defence(const TryRecord& t) {
    // Starts with its own comma, so callers append it directly after the blocked count. The order
    // has to match both CSV headings.
    return "," + std::to_string(t.parried) + "," + std::to_string(t.dodged) + "," + std::to_string(t.ripostes);
}

// Unplayed records hold no tries, so won() is false for them and they are not counted.
int Won(const CampaignResult& r, bool duel) {
    return static_cast<int>(
        std::count_if(r.plays.begin(), r.plays.end(), [&](const PlayRecord& p) { return p.duel == duel && p.won(); }));
}

constexpr const char* kHead[] = {"play",    "tries",   "result",   "seconds", "health", "kills",
                                 "hits",    "blocked", "parried",  "dodged",  "ripostes", "free",
                                 "spent",   "before",  "after",    "bought"};
// Runs parallel to kHead, 16 entries each. The 0 leaves the last column, free text, without
// padding.
constexpr int kWidth[] = {-8, 5, -9, 7, 6, 5, 4, 7, 7, 6, 8, 5, 5, 6, 6, 0};  // negative: left-aligned

// Cells are matched to kWidth by index, so a row may be shorter than 16 cells but not longer. Text
// wider than its column is kept whole and pushes the rest of the row right.
void Cells(std::ostream& out, const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int w = kWidth[i];
        std::string c = cells[i];
        const size_t width = static_cast<size_t>(std::abs(w));
        // "3" at width 5 gets four spaces before it; "duel 7" at width -8 gets two after it.
        if (c.size() < width) c = w < 0 ? c + std::string(width - c.size(), ' ') : std::string(width - c.size(), ' ') + c;
        line += (i ? "  " : "") + c;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << "\n";
}

}  // namespace

std::string PlayRecord::name() const { return std::string(duel ? "duel " : "level ") + std::to_string(number); }

int CampaignResult::levelsWon() const { return Won(*this, false); }
int CampaignResult::duelsWon() const { return Won(*this, true); }

int CampaignResult::mostTries() const {
    // Stays 0 when there are no plays.
    size_t most = 0;
    for (const PlayRecord& p : plays) most = std::max(most, p.tries.size());
    return static_cast<int>(most);
}

void PrintTableHead(std::ostream& out, const CampaignResult& result) {
    out << "campaign " << DifficultyWord(result.difficulty) << ", seed " << result.seed << "\n";
    Cells(out, {std::begin(kHead), std::end(kHead)});
}

void PrintRow(std::ostream& out, const PlayRecord& p) {
    // Leaves before back() below, which needs at least one try. The short row relies on Cells()
    // accepting fewer cells.
    if (!p.played) {
        Cells(out, {p.name(), "-", "not played"});
        return;
    }
    const TryRecord& t = p.tries.back();
    Cells(out, {p.name(), std::to_string(p.tries.size()), t.result, Fixed(t.seconds, 0), Percent(t.health),
                std::to_string(t.kills) + "/" + std::to_string(t.required), std::to_string(t.hitsTaken),
                std::to_string(t.blocked), std::to_string(t.parried), std::to_string(t.dodged),
                std::to_string(t.ripostes), std::to_string(p.free), std::to_string(p.spent),
                std::to_string(p.coinsBefore), std::to_string(p.coinsAfter), p.bought.empty() ? "-" : p.bought});
    // Shows the row at once, even when the stream is buffered and the next play takes long.
    out.flush();
}

std::string SummaryLine(const CampaignResult& r) {
    return std::string("campaign ") + DifficultyWord(r.difficulty) + ": levels won " + std::to_string(r.levelsWon()) + "/" +
           std::to_string(r.levels) + ", duels won " + std::to_string(r.duelsWon()) + "/" + std::to_string(r.duels) +
           ", most tries " + std::to_string(r.mostTries()) + ", wall " + Fixed(r.wallSeconds, 1) + " s";
}

std::string TriesCsv(const CampaignResult& r) {
    std::string out =
        "kind,number,try,result,seconds,health,kills,required,hits_taken,blocked,parried,dodged,ripostes\n";
    // A play without tries adds no row. Tries are numbered from 1 within each play.
    for (const PlayRecord& p : r.plays)
        for (size_t i = 0; i < p.tries.size(); ++i) {
            const TryRecord& t = p.tries[i];
            out += std::string(p.duel ? "duel" : "level") + "," + std::to_string(p.number) + "," + std::to_string(i + 1) +
                   "," + t.result + "," + Fixed(t.seconds, 1) + "," + Fixed(t.health, 3) + "," + std::to_string(t.kills) +
                   "," + std::to_string(t.required) + "," + std::to_string(t.hitsTaken) + "," + std::to_string(t.blocked) +
                   Defence(t) + "\n";
        }
    return out;
}

std::string Csv(const CampaignResult& r) {
    std::string out =
        "kind,number,played,result,tries,seconds,health,kills,required,hits_taken,blocked,parried,dodged,ripostes,free,"
        "spent,coins_before,"
        "coins_after,bought\n";
    for (const PlayRecord& p : r.plays) {
        out += std::string(p.duel ? "duel" : "level") + "," + std::to_string(p.number) + "," + (p.played ? "1" : "0");
        if (!p.played) {
            // Leaves the 16 columns after `played` empty, so the row stays in step with the
            // heading; a new column needs another comma here.
            out += ",,,,,,,,,,,,,,,,\n";
            continue;
        }
        const TryRecord& t = p.tries.back();
        // Only `bought` goes through CsvField; the result is written as it stands, so its words
        // must hold no comma, quote or newline.
        out += "," + t.result + "," + std::to_string(p.tries.size()) + "," + Fixed(t.seconds, 1) + "," +
               Fixed(t.health, 3) + "," + std::to_string(t.kills) + "," + std::to_string(t.required) + "," +
               std::to_string(t.hitsTaken) + "," + std::to_string(t.blocked) + Defence(t) + "," +
               std::to_string(p.free) + "," + std::to_string(p.spent) + "," + std::to_string(p.coinsBefore) + "," +
               std::to_string(p.coinsAfter) + "," + CsvField(p.bought) + "\n";
    }
    return out;
}

}  // namespace app::campaign
