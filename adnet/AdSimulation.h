#pragma once
// What the simulated networks share: the plan they follow, the log of what was
// asked and what happened, the one screen a full-screen ad can take, and the
// banner strip at the top.
//
// - Every answer is posted to the main thread (engine::current().post) with a
//   delay in real frame time, so it never arrives inside the call that asked.
// - A full-screen ad lasts the plan's duration; a skipping player closes it at
//   half that. While one is up, another show fails.
// - The desktop draws shownAd() as an overlay with a countdown and a close
//   button (closeShownAd), and a strip at the top while bannerShown() says so.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adnet/AdsPlan.h"

namespace adnet {

struct AdLogEntry {
    Net net;
    AdKind kind;
    std::string event;  // "load", "loaded", "failed", "show", "shown", "completed", "skipped", ...
    std::string text() const;  // "b.interstitial shown"
};

struct ShownAd {
    Net net;
    AdKind kind;
    float secondsLeft;
};

class AdSimulation : public std::enable_shared_from_this<AdSimulation> {
public:
    explicit AdSimulation(AdsPlan plan) : plan_(std::move(plan)) {}

    // Tests may change the plan between requests; answers already on their way keep theirs.
    AdsPlan& plan() { return plan_; }
    const AdsPlan& plan() const { return plan_; }

    const std::vector<AdLogEntry>& log() const { return log_; }
    std::string logText() const;            // every entry, "; "-joined
    std::vector<std::string> shown() const;  // full-screen ads that went on screen: "b.interstitial", ...
    std::string shownText() const;          // the same, ","-joined; "none" when there were none

    // The overlay: the full-screen ad on screen, if any.
    std::optional<ShownAd> shownAd() const;
    // The overlay's close button: the ad ends now, a rewarded one as skipped.
    // False when no ad is up.
    bool closeShownAd();
    // A tap on the ad itself (network B reports it as a click).
    void clickShownAd();
    // The network whose banner is visible, if any.
    std::optional<Net> bannerShown() const;

    // --- For the simulated networks ---
    // The outcome of the next request of this kind (counts it).
    AdOutcome nextOutcome(Net net, AdKind kind);
    void record(Net net, AdKind kind, std::string event);
    // Runs call on the main thread after delaySeconds of real time, unless this
    // simulation is gone by then.
    void deliver(float delaySeconds, std::function<void()> call);

    struct Playback {
        Net net;
        AdKind kind;
        bool watchedToEnd = true;                  // false: the player skips at half time
        std::function<void()> onStart;             // next frame
        std::function<void(bool completed)> onEnd;  // at the end, or when closed
        std::function<void()> onClick;
    };
    bool screenBusy() const { return screen_.has_value(); }
    // Takes the screen now; the caller checked screenBusy().
    void play(Playback playback);
    void setBannerVisible(Net net, bool visible);

private:
    struct OnScreen {
        Playback playback;
        uint64_t token;
        double endsAt;  // real time
        bool closing = false;
    };
    void finish(uint64_t token, bool completed);

    AdsPlan plan_;
    std::vector<AdLogEntry> log_;
    int requests_[2][kAdKinds] = {};
    std::optional<OnScreen> screen_;
    uint64_t nextToken_ = 1;
    bool banner_[2] = {false, false};
};

struct NetBPlacements;

// Makes both simulated networks over one simulation and installs them as the
// running engine's networks (Networks.h); network B serves the given placements. Returns
// the simulation for the app and tests.
std::shared_ptr<AdSimulation> InstallSimulatedNetworks(AdsPlan plan, NetBPlacements placementsB);
// The running engine's simulation, or null.
AdSimulation* RunningSimulation();

}  // namespace adnet
