/*
 * Answers load and show calls for three placements by the plan, holding what a load brought until
 * show uses it. The answer to initialize must have set initialized_ before a load or show can
 * succeed. A filled interstitial or rewarded load keeps its outcome, and show spends it to choose
 * between a failure and a playback in the shared simulation. A banner moves through its own states
 * instead and stays up until hideBanner. Logging and state changes go ahead even when the weakly
 * held listener is gone.
 */
#include "adnet/SimulatedNetworkB.h"

#include "engine/runtime/Engine.h"

namespace adnet {

std::optional<AdKind> SimulatedNetworkB::kindOf(const std::string& placementId) const {
    // Without this an empty id would match any placement left unset.
    if (placementId.empty()) return std::nullopt;
    if (placementId == placements_.interstitial) return AdKind::Interstitial;
    if (placementId == placements_.rewarded) return AdKind::Rewarded;
    if (placementId == placements_.banner) return AdKind::Banner;
    return std::nullopt;
}

void SimulatedNetworkB::initialize(const std::string& gameId, bool testMode,
                                   std::weak_ptr<NetBInitializationListener> listener) {
    sim_->record(Net::B, AdKind::Init, testMode ? "start (test mode)" : "start");
    // Drawn at the call, so a later plan change does not alter this answer; a call without a game
    // id uses up an outcome too.
    AdOutcome outcome = sim_->nextOutcome(Net::B, AdKind::Init);
    // The simulation can outlive this network, so deliver's own check is not enough for the posted
    // call.
    std::weak_ptr<SimulatedNetworkB> self = weak_from_this();
    bool noGameId = gameId.empty();
    sim_->deliver(sim_->plan().latency(Net::B, AdKind::Init), [self, listener, outcome, noGameId] {
        auto me = self.lock();
        if (!me) return;
        auto l = listener.lock();
        if (noGameId || outcome == AdOutcome::Fail) {
            std::string message = noGameId ? "no game id" : "the network could not start";
            me->sim_->record(Net::B, AdKind::Init, "failed: " + message);
            if (l) l->onInitializationFailed(noGameId ? NetBInitError::InvalidArgument : NetBInitError::Internal, message);
            return;
        }
        me->initialized_ = true;
        me->sim_->record(Net::B, AdKind::Init, "ok");
        if (l) l->onInitializationComplete();
    });
}

void SimulatedNetworkB::load(const std::string& placementId, std::weak_ptr<NetBLoadListener> listener) {
    std::optional<AdKind> kind = kindOf(placementId);
    if (!kind) {
        // The id itself stays out of the log: ids come from the settings file.
        engine::logWarning("ads: network b was asked to load a placement it does not know");
        sim_->deliver(0, [listener, placementId] {
            if (auto l = listener.lock()) l->onAdFailedToLoad(placementId, NetBLoadError::InvalidArgument, "unknown placement");
        });
        return;
    }
    sim_->record(Net::B, *kind, "load");
    std::weak_ptr<SimulatedNetworkB> self = weak_from_this();
    AdKind k = *kind;
    sim_->deliver(sim_->plan().latency(Net::B, k), [self, listener, placementId, k] {
        auto me = self.lock();
        if (!me) return;
        auto l = listener.lock();
        // Checked when the answer is due, not at the call: with 0.5 s latencies, initialize at 0 s
        // and load at 0.1 s can still fill, since the start is settled at 0.5 s and the load is
        // judged at 0.6 s.
        if (!me->initialized_) {
            me->sim_->record(Net::B, k, "failed: not initialized");
            if (l) l->onAdFailedToLoad(placementId, NetBLoadError::NotInitialized, "not initialized");
            return;
        }
        // Counted here, not at the request: only a load that reaches a started network uses up an outcome.
        AdOutcome outcome = me->sim_->nextOutcome(Net::B, k);
        bool filled = outcome != AdOutcome::Fail;
        // A failed load also drops an ad held from an earlier one; ShowFail, Skip and Expire count
        // as filled here.
        if (k == AdKind::Interstitial) me->interstitial_ = filled ? std::optional(outcome) : std::nullopt;
        if (k == AdKind::Rewarded) me->rewarded_ = filled ? std::optional(outcome) : std::nullopt;
        // A banner on screen stays Shown through a reload, even a failed one, so hideBanner can
        // still take it down.
        if (k == AdKind::Banner && me->banner_ != Banner::Shown) me->banner_ = filled ? Banner::Loaded : Banner::None;
        if (!filled) {
            me->sim_->record(Net::B, k, std::string("failed: ") + kNoFill);
            if (l) l->onAdFailedToLoad(placementId, NetBLoadError::NoFill, kNoFill);
            return;
        }
        me->sim_->record(Net::B, k, "loaded");
        if (l) l->onAdLoaded(placementId);
    });
}

void SimulatedNetworkB::failShow(AdKind kind, const std::string& placementId, std::weak_ptr<NetBShowListener> listener,
                                 NetBShowError error, const std::string& message) {
    sim_->record(Net::B, kind, "show failed: " + message);
    sim_->deliver(0, [listener, placementId, error, message] {
        if (auto l = listener.lock()) l->onShowFailure(placementId, error, message);
    });
}

void SimulatedNetworkB::show(const std::string& placementId, std::weak_ptr<NetBShowListener> listener) {
    std::optional<AdKind> kind = kindOf(placementId);
    if (!kind) {
        engine::logWarning("ads: network b was asked to show a placement it does not know");
        sim_->deliver(0, [listener, placementId] {
            if (auto l = listener.lock())
                l->onShowFailure(placementId, NetBShowError::InvalidArgument, "unknown placement");
        });
        return;
    }
    sim_->record(Net::B, *kind, "show");
    if (!initialized_) return failShow(*kind, placementId, listener, NetBShowError::NotInitialized, "not initialized");
    auto started = [listener, placementId] {
        if (auto l = listener.lock()) l->onShowStart(placementId);
    };

    if (*kind == AdKind::Banner) {
        // A hidden banner passes this test too, so it returns without a new load.
        if (banner_ == Banner::None) return failShow(*kind, placementId, listener, NetBShowError::NotReady, "no banner loaded");
        banner_ = Banner::Shown;
        sim_->setBannerVisible(Net::B, true);
        sim_->deliver(0, started);
        return;
    }

    std::optional<AdOutcome>& held = *kind == AdKind::Interstitial ? interstitial_ : rewarded_;
    if (!held) return failShow(*kind, placementId, listener, NetBShowError::NotReady, "nothing loaded");
    // Tested before the ad is taken, so a refused show leaves it loaded for another try.
    if (sim_->screenBusy())
        return failShow(*kind, placementId, listener, NetBShowError::AlreadyShowing, "another ad is on screen");
    AdOutcome fate = *held;
    // Spent even when the show then fails, so the next show needs a new load.
    held.reset();
    if (fate == AdOutcome::ShowFail)
        return failShow(*kind, placementId, listener, NetBShowError::VideoPlayerError, "the ad could not be shown");
    // Skip plays for half the time: a plan of 5 s ends at 2.5 s as Skipped, while Fill and Expire
    // run the full 5 s.
    sim_->play({Net::B, *kind, fate != AdOutcome::Skip, started,
                [listener, placementId](bool completed) {
                    if (auto l = listener.lock())
                        l->onShowComplete(placementId,
                                          completed ? NetBCompletionState::Completed : NetBCompletionState::Skipped);
                },
                [listener, placementId] {
                    if (auto l = listener.lock()) l->onShowClick(placementId);
                }});
}

void SimulatedNetworkB::hideBanner(bool destroy) {
    if (destroy) {
        if (banner_ == Banner::None) return;
        banner_ = Banner::None;
        // This logs "hidden" only if the banner was up, so destroying a shown one leaves "hidden"
        // then "destroyed", and a merely loaded one just "destroyed".
        sim_->setBannerVisible(Net::B, false);
        sim_->record(Net::B, AdKind::Banner, "destroyed");
        return;
    }
    if (banner_ == Banner::Shown) {
        banner_ = Banner::Hidden;
        sim_->setBannerVisible(Net::B, false);
    }
}

}  // namespace adnet
