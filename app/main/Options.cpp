/*
 * Turns the command line into AppOptions and, when a campaign is asked for, CampaignOptions. One
 * pass from left to right writes each option as it is met and stops at the first problem, so
 * fields set before it stay set. Rules that involve several options wait until the pass is over,
 * which lets the options come in any order. The result is nullopt when all is well, an empty
 * string when help is asked for, and otherwise the message to show.
 */
#include "app/main/Options.h"

#include <cstdlib>
#include <string_view>

namespace app {

// The limits "0 to 10" are written out by hand, while ParseOptions takes its own from
// GameContants::Total_Levels and campaign::kLadderDuels; a change to either needs this text
// changed too.
const char* const kUsage =
    "usage: bladekeep [--headless] [--script FILE|-] [--profile FILE] [--seed N]\n"
    "                 [--ads PLAN] [--settings FILE] [--bench-frames N] [--verbose]\n"
    "                 [--autoplay]\n"
    "       bladekeep --headless --campaign easy|medium|hard [--seed N] [--profile FILE]\n"
    "                 [--campaign-levels N] [--campaign-duels N] [--ads PLAN]\n"
    "  --headless        no window and no sound, fixed 1/60 s frames\n"
    "  --script FILE     run driver commands from FILE ('-' for standard input)\n"
    "  --profile FILE    the saved profile (default: under the user's data folder)\n"
    "  --seed N          seed of the random source\n"
    "  --ads PLAN        behaviour of the simulated ad networks (see README)\n"
    "  --settings FILE   links, ad ids and test switches\n"
    "  --bench-frames N  after the script, time N frames and print the median and p99\n"
    "  --verbose         show every log line on the terminal (they always go to bladekeep.log\n"
    "                    beside the profile); otherwise only warnings and errors\n"
    "  --autoplay        a bot plays the fighter, telling what happens as it goes\n"
    "  --campaign D      play the whole game on difficulty D from a fresh profile, as a player\n"
    "                    would (see README): a table per level and duel, then a summary line;\n"
    "                    its CSV and SVG chart go beside the profile (a new file, in a\n"
    "                    temporary folder unless --profile names one)\n"
    "  --campaign-levels N  only the first N story levels (0 to 10, all unless told)\n"
    "  --campaign-duels N   only the first N duels of the dungeon ladder (0 to 10)\n";

namespace {

// A whole number from 0 to `most`, the whole of the text.
std::optional<int> Count(const std::string& text, int most) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "7x" leaves end on the x and is
    // refused. Empty text needs its own test, because there end already points at the terminator.
    // With most 10, "7" gives 7 and "11" gives nullopt.
    if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || n > most) return std::nullopt;
    return static_cast<int>(n);
}

}  // namespace

// campaign is filled only by --campaign; if the caller passes it in already filled, that counts as
// a campaign asked for.
std::optional<std::string> ParseOptions(int argc, char** argv, AppOptions& options,
                                        std::optional<campaign::CampaignOptions>& campaign) {
    // Held back until the pass is over, since --campaign may come after them: "--campaign-levels 3
    // --campaign hard" works. Being optional, they also tell a given 0 from no limit at all.
    std::optional<int> levels, duels;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves i on to the value, so the loop does not read it as an option of its own. On the
        // last argument it returns false and changes nothing.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            options.headless = true;
        } else if (a == "--verbose") {
            options.verbose = true;
        } else if (a == "--script") {
            if (!value(v)) return "--script needs a file";
            // The flag and the file name are separate fields; if both are given, RunHeadless looks
            // at the flag first and reads standard input.
            if (v == "-") options.scriptFromStdin = true;
            else options.script = v;
        } else if (a == "--profile") {
            if (!value(options.profile)) return "--profile needs a file";
        } else if (a == "--settings") {
            if (!value(options.settingsFile)) return "--settings needs a file";
        } else if (a == "--ads") {
            if (!value(options.adsPlan)) return "--ads needs a plan";
        } else if (a == "--seed" || a == "--bench-frames") {
            if (!value(v)) return std::string(a) + " needs a number";
            char* end = nullptr;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // The minus sign is refused by hand because strtoull accepts it and wraps around: "-1"
            // would become the largest unsigned value.
            if (v.empty() || *end != '\0' || v[0] == '-') return std::string(a) + " needs a whole number, not " + v;
            if (a == "--seed") options.seed = n;
            else options.benchFrames = static_cast<int>(n);
        } else if (a == "--autoplay") {
            options.autoplay = true;
        } else if (a == "--campaign") {
            if (!value(v)) return "--campaign needs a difficulty: easy, medium or hard";
            auto difficulty = campaign::DifficultyNamed(v);
            if (!difficulty) return "--campaign takes easy, medium or hard, not " + v;
            // emplace starts from fresh campaign options, so a second --campaign replaces the
            // first. The limits survive that, as they are applied at the end.
            campaign.emplace().difficulty = *difficulty;
        } else if (a == "--campaign-levels" || a == "--campaign-duels") {
            const int most = a == "--campaign-levels" ? GameContants::Total_Levels : campaign::kLadderDuels;
            // A missing value and a bad one both end as nullopt and share the message below.
            std::optional<int> n = value(v) ? Count(v, most) : std::nullopt;
            if (!n) return std::string(a) + " needs a whole number from 0 to " + std::to_string(most);
            (a == "--campaign-levels" ? levels : duels) = n;
        } else if (a == "--help" || a == "-h") {
            // main takes the empty string as a call for the usage text and exits with 0, not as an
            // error. Arguments after this one are not looked at.
            return std::string();
        } else {
            return "unknown option " + std::string(a);
        }
    }
    if (!campaign) {
        // Asks whether a limit was given, not what it is, so "--campaign-levels 0" alone is
        // refused too.
        if (levels || duels) return "--campaign-levels and --campaign-duels go with --campaign";
        return std::nullopt;
    }
    // The campaign plays by itself, headless.
    if (options.scriptFromStdin || !options.script.empty() || options.autoplay || options.benchFrames > 0)
        return "--campaign plays by itself: --script, --autoplay and --bench-frames do not go with it";
    // A limit that was not given leaves the campaign's own default in place.
    if (levels) campaign->levels = *levels;
    if (duels) campaign->duels = *duels;
    return std::nullopt;
}

}  // namespace app
