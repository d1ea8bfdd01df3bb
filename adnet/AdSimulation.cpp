/*
 * Runs the shared side of the simulated networks: a network draws a planned outcome, logs what
 * happens and posts its answer through deliver. A full-screen ad enters screen_ through play and
 * leaves through finish, which is posted by the ad's timer and by closeShownAd. The ad's token
 * ties both posts to it, so whichever arrives second does nothing. InstallSimulatedNetworks needs
 * a running engine, whose service then holds the simulation.
 */
#include "adnet/AdSimulation.h"

#include <algorithm>

#include "adnet/Networks.h"
#include "adnet/SimulatedNetworkA.h"
#include "adnet/SimulatedNetworkB.h"
#include "engine/runtime/Engine.h"

namespace adnet {

namespace {
// The running engine's simulation, beside its networks.
struct InstalledSimulation {
    std::shared_ptr<AdSimulation> sim;
};

double now() { return engine::current().time().unscaledTime(); }
}  // namespace

std::string AdLogEntry::text() const { return std::string(NameOf(net)) + "." + NameOf(kind) + " " + event; }

std::string AdSimulation::logText() const {
    std::string out;
    for (auto& e : log_) out += (out.empty() ? "" : "; ") + e.text();
    return out.empty() ? "none" : out;
}

std::vector<std::string> AdSimulation::shown() const {
    std::vector<std::string> out;
    for (auto& e : log_)
        if (e.event == "shown" && e.kind != AdKind::Banner) out.push_back(std::string(NameOf(e.net)) + "." + NameOf(e.kind));
    return out;
}

std::string AdSimulation::shownText() const {
    std::string out;
    for (auto& s : shown()) out += (out.empty() ? "" : ",") + s;
    return out.empty() ? "none" : out;
}

std::optional<ShownAd> AdSimulation::shownAd() const {
    if (!screen_) return std::nullopt;
    // The end time can pass before the posted finish has run, so the remainder is held at zero: an
    // end at 12.0 asked about at 12.1 gives 0.
    float left = static_cast<float>(std::max(0.0, screen_->endsAt - now()));
    return ShownAd{screen_->playback.net, screen_->playback.kind, left};
}

bool AdSimulation::closeShownAd() {
    // Also false for a second press while the posted close is still waiting.
    if (!screen_ || screen_->closing) return false;
    screen_->closing = true;
    uint64_t token = screen_->token;
    // Posted like every other answer: the close comes from input handling, and
    // its effects (a reward, a reload) belong to a frame of their own.
    deliver(0, [this, token] { finish(token, false); });
    return true;
}

void AdSimulation::clickShownAd() {
    if (!screen_) return;
    record(screen_->playback.net, screen_->playback.kind, "click");
    if (screen_->playback.onClick) deliver(0, screen_->playback.onClick);
}

std::optional<Net> AdSimulation::bannerShown() const {
    if (banner_[0]) return Net::A;
    if (banner_[1]) return Net::B;
    return std::nullopt;
}

AdOutcome AdSimulation::nextOutcome(Net net, AdKind kind) {
    int& n = requests_[static_cast<int>(net)][static_cast<int>(kind)];
    // The count is read before it grows, so the first request asks the plan for number 0.
    return plan_.outcome(net, kind, n++);
}

void AdSimulation::record(Net net, AdKind kind, std::string event) { log_.push_back({net, kind, std::move(event)}); }

void AdSimulation::deliver(float delaySeconds, std::function<void()> call) {
    // closeShownAd and play capture a raw this, so the lock must both skip the call once the
    // simulation is gone and keep it alive while the call runs.
    std::weak_ptr<AdSimulation> alive = weak_from_this();
    engine::current().post(delaySeconds, [alive, call = std::move(call)] {
        if (auto keep = alive.lock()) call();
    });
}

void AdSimulation::play(Playback playback) {
    uint64_t token = nextToken_++;
    double length = plan_.durationSeconds * (playback.watchedToEnd ? 1.0 : 0.5);
    record(playback.net, playback.kind, "shown");
    // Copied out first, since playback is moved into screen_ next.
    auto onStart = playback.onStart;
    screen_ = OnScreen{std::move(playback), token, now() + length};
    if (onStart) deliver(0, onStart);
    bool completed = screen_->playback.watchedToEnd;
    // An early close does not cancel this timer: if ad 1 closes at 1 s and ad 2 opens at 2 s, it
    // finds token 2 at 5 s and leaves that ad alone.
    deliver(static_cast<float>(length), [this, token, completed] { finish(token, completed); });
}

void AdSimulation::finish(uint64_t token, bool completed) {
    if (!screen_ || screen_->token != token) return;  // closed early, already over
    // The screen is freed before onEnd runs, so the callback may start the next ad at once.
    Playback p = std::move(screen_->playback);
    screen_.reset();
    record(p.net, p.kind, completed ? "completed" : "skipped");
    if (p.onEnd) p.onEnd(completed);
}

void AdSimulation::setBannerVisible(Net net, bool visible) {
    bool& b = banner_[static_cast<int>(net)];
    // Only a change is logged, so hiding a hidden banner leaves no entry.
    if (b == visible) return;
    b = visible;
    record(net, AdKind::Banner, visible ? "shown" : "hidden");
}

std::shared_ptr<AdSimulation> InstallSimulatedNetworks(AdsPlan plan, NetBPlacements placementsB) {
    auto sim = std::make_shared<AdSimulation>(std::move(plan));
    engine::gameServices().get<InstalledSimulation>().sim = sim;
    InstallNetworks({std::make_shared<SimulatedNetworkA>(sim),
                     std::make_shared<SimulatedNetworkB>(sim, std::move(placementsB))});
    return sim;
}

AdSimulation* RunningSimulation() {
    engine::Engine* running = engine::Engine::current();
    auto* installed = running ? running->gameServices().find<InstalledSimulation>() : nullptr;
    return installed ? installed->sim.get() : nullptr;
}

}  // namespace adnet
