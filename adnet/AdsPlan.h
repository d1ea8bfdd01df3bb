#pragma once
// How the simulated ad networks behave: per network and ad kind, what each
// request gets (fill, fail, ...), how long loads take, how long a full-screen
// ad runs. Written as text for --ads (the grammar is in the README's "Ads plan")
// and parsed strictly: anything not understood is an error, never a guess.
//
//   a.interstitial=fail;b.rewarded=skip;latency=0.5
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace adnet {

enum class Net { A, B };
enum class AdKind { Init, Banner, Interstitial, Rewarded, AppOpen };
inline constexpr int kAdKinds = 5;

// What one request gets. For Init, Fill is "ok".
enum class AdOutcome {
    Fill,      // loads; a full-screen ad plays to its end
    Fail,      // the load (or initialisation) fails
    ShowFail,  // loads, but showing it fails
    Skip,      // rewarded: loads, and the player closes it before the end
    Expire,    // network A interstitial: loads, but has expired when asked whether it is loaded
};

const char* NameOf(Net net);        // "a", "b"
const char* NameOf(AdKind kind);    // "init", "banner", ...
const char* NameOf(AdOutcome outcome);

class AdsPlanError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct AdsPlan {
    static constexpr float kDefaultLatencySeconds = 0.5f;
    static constexpr float kDefaultDurationSeconds = 5.0f;
    static constexpr float kMaxSeconds = 600.0f;

    struct KindPlan {
        std::vector<AdOutcome> outcomes;     // one per request, the last repeating; empty: Fill
        std::optional<float> latencySeconds; // empty: the plan's latency
    };

    float latencySeconds = kDefaultLatencySeconds;    // real time from a request to its answer
    float durationSeconds = kDefaultDurationSeconds;  // real time a full-screen ad stays up
    std::array<std::array<KindPlan, kAdKinds>, 2> kinds{};

    // Throws AdsPlanError naming the rule and what was expected.
    static AdsPlan Parse(std::string_view text);

    // The outcome of the request with this number (0 = first) of that kind.
    AdOutcome outcome(Net net, AdKind kind, int requestNumber) const;
    float latency(Net net, AdKind kind) const;
    KindPlan& at(Net net, AdKind kind) { return kinds[static_cast<size_t>(net)][static_cast<size_t>(kind)]; }
    const KindPlan& at(Net net, AdKind kind) const {
        return kinds[static_cast<size_t>(net)][static_cast<size_t>(kind)];
    }
};

}  // namespace adnet
