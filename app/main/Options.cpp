#include "app/main/Options.h"

#include <cstdlib>
#include <string_view>

namespace app {

const char* const kUsage =
    "usage: bladekeep [--headless] [--script FILE|-] [--profile FILE] [--seed N]\n"
    "                 [--ads PLAN] [--settings FILE] [--bench-frames N] [--verbose]\n"
    "                 [--autoplay]\n"
    "  --headless        no window and no sound, fixed 1/60 s frames\n"
    "  --script FILE     run driver commands from FILE ('-' for standard input)\n"
    "  --profile FILE    the saved profile (default: under the user's data folder)\n"
    "  --seed N          seed of the random source\n"
    "  --ads PLAN        behaviour of the simulated ad networks (see README)\n"
    "  --settings FILE   links, ad ids and test switches\n"
    "  --bench-frames N  after the script, time N frames and print the median and p99\n"
    "  --verbose         show every log line on the terminal (they always go to bladekeep.log\n"
    "                    beside the profile); otherwise only warnings and errors\n"
    "  --autoplay        a bot plays the fighter, telling what happens as it goes\n";

std::optional<std::string> ParseOptions(int argc, char** argv, AppOptions& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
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
            if (v.empty() || *end != '\0' || v[0] == '-') return std::string(a) + " needs a whole number, not " + v;
            if (a == "--seed") options.seed = n;
            else options.benchFrames = static_cast<int>(n);
        } else if (a == "--autoplay") {
            options.autoplay = true;
        } else if (a == "--help" || a == "-h") {
            return std::string();
        } else {
            return "unknown option " + std::string(a);
        }
    }
    return std::nullopt;
}

}  // namespace app
