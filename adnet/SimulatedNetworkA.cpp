/*
 * Plays the part of network A's ads against the shared simulation. Each load draws its outcome
 * from the plan at once and delivers it after the plan's latency; a success is kept as the ad's
 * fate, which show() acts on later. For full-screen ads, show() checks that there is an ad and
 * that the screen is free, uses the ad up, then gives play() the callbacks that raise the game's
 * events. Banners never take the screen and can be shown and hidden repeatedly after one load.
 * App-open ads arrive as separate objects, made when their load succeeds.
 */
#include "adnet/SimulatedNetworkA.h"

namespace adnet {

namespace {

// The ads hold the simulation weakly: an ad the game still keeps after the
// simulation was replaced (a new run) simply goes quiet.
class SimAd {
protected:
    explicit SimAd(std::weak_ptr<AdSimulation> sim, AdKind kind) : sim_(std::move(sim)), kind_(kind) {}
    std::shared_ptr<AdSimulation> sim() const { return sim_.lock(); }
    void record(const std::string& event) const {
        if (auto s = sim()) s->record(Net::A, kind_, event);
    }
    std::weak_ptr<AdSimulation> sim_;
    AdKind kind_;
};

// A loaded ad: which outcome the plan gave it when it loaded.
struct Held {
    bool loaded = false;
    // Means something only while loaded is true, and is never Fail then, because load() clears the
    // slot on that outcome.
    AdOutcome fate = AdOutcome::Fill;
};

// The ads that the game loads itself (banner, interstitial, rewarded) load the
// same way: the plan decides the outcome at load() and it arrives after the
// plan's latency. Only their show() differs.
template <typename Interface>
class SimLoadableAd : public Interface,
                      public SimAd,
                      public std::enable_shared_from_this<SimLoadableAd<Interface>> {
public:
    void load(const NetARequest&) override {
        auto s = sim();
        if (!s) return;
        record("load");
        // held_ is left alone until the answer arrives, so an ad from an earlier load can still be
        // shown in the meantime.
        AdOutcome outcome = s->nextOutcome(Net::A, kind_);
        // Weak, so a pending load does not keep an ad that the game has released; the locked
        // pointer then keeps it alive while its handlers run.
        std::weak_ptr<SimLoadableAd> self = this->weak_from_this();
        s->deliver(s->plan().latency(Net::A, kind_), [self, outcome] {
            auto me = self.lock();
            if (!me) return;
            if (outcome == AdOutcome::Fail) {
                me->held_ = {};
                me->record(std::string("failed: ") + SimulatedNetworkA::kNoFill);
                if (me->onAdFailedToLoad) me->onAdFailedToLoad(SimulatedNetworkA::kNoFill);
                return;
            }
            // Set before onAdLoaded runs, so the handler can call show() straight away.
            me->held_ = {true, outcome};
            me->record("loaded");
            if (me->onAdLoaded) me->onAdLoaded();
        });
    }

protected:
    SimLoadableAd(std::weak_ptr<AdSimulation> sim, AdKind kind) : SimAd(std::move(sim), kind) {}
    Held held_;
};

class SimBannerView : public SimLoadableAd<NetABannerView> {
public:
    explicit SimBannerView(std::weak_ptr<AdSimulation> sim) : SimLoadableAd(std::move(sim), AdKind::Banner) {}

    void show() override {
        // A show() before the load has arrived is dropped without a log entry. held_ is not
        // cleared, so the banner can be shown again after hide().
        if (auto s = sim(); s && held_.loaded) s->setBannerVisible(Net::A, true);
    }
    void hide() override {
        if (auto s = sim()) s->setBannerVisible(Net::A, false);
    }
};

class SimInterstitialAd : public SimLoadableAd<NetAInterstitialAd> {
public:
    explicit SimInterstitialAd(std::weak_ptr<AdSimulation> sim)
        : SimLoadableAd(std::move(sim), AdKind::Interstitial) {}

    // An Expire ad logs "loaded" and raises onAdLoaded, yet answers false here, so show() refuses
    // it as not loaded.
    bool isLoaded() const override { return held_.loaded && held_.fate != AdOutcome::Expire; }
    void show() override {
        auto s = sim();
        if (!s) return;
        record("show");
        // Network A reports no show failure for interstitials: the log is the only trace.
        if (!isLoaded()) return record("show failed: nothing loaded");
        // Tested before held_ is cleared, so a busy screen does not cost the game its loaded ad.
        if (s->screenBusy()) return record("show failed: another ad is on screen");
        Held ad = held_;
        // Used up even when the show fails below, so another show() needs a new load().
        held_ = {};
        if (ad.fate == AdOutcome::ShowFail) return record("show failed");
        auto self = weak_from_this();
        s->play({Net::A, AdKind::Interstitial, true,
                 [self] {
                     if (auto me = self.lock(); me && me->onAdOpening) me->onAdOpening();
                 },
                 nullptr, nullptr});
    }
};

class SimRewardedAd : public SimLoadableAd<NetARewardedAd> {
public:
    explicit SimRewardedAd(std::weak_ptr<AdSimulation> sim) : SimLoadableAd(std::move(sim), AdKind::Rewarded) {}

    void show() override {
        auto s = sim();
        if (!s) return;
        record("show");
        if (!held_.loaded) return record("show failed: nothing loaded");
        if (s->screenBusy()) return record("show failed: another ad is on screen");
        Held ad = held_;
        held_ = {};
        if (ad.fate == AdOutcome::ShowFail) return record("show failed");
        // The ad keeps itself alive while it is on screen: its reward must arrive.
        auto me = shared_from_this();
        // A Skip fate passes false for watchedToEnd: with a 5 second duration the ad ends after
        // 2.5, completed is false and no reward is paid. Closing the overlay early also gives
        // false.
        s->play({Net::A, AdKind::Rewarded, ad.fate != AdOutcome::Skip, nullptr,
                 [me](bool completed) {
                     if (completed && me->onUserEarnedReward)
                         me->onUserEarnedReward(SimulatedNetworkA::kRewardAmount, SimulatedNetworkA::kRewardType);
                 },
                 nullptr});
    }
};

class SimAppOpenAd : public NetAAppOpenAd, public SimAd, public std::enable_shared_from_this<SimAppOpenAd> {
public:
    SimAppOpenAd(std::weak_ptr<AdSimulation> sim, AdOutcome fate) : SimAd(std::move(sim), AdKind::AppOpen), fate_(fate) {}

    void show() override {
        auto s = sim();
        if (!s) return;
        record("show");
        auto me = shared_from_this();
        // Captures by reference, which holds because it is called only inside show(); the posted
        // callback takes its own copies of me and message.
        auto failWith = [&](const std::string& message) {
            record("show failed: " + message);
            s->deliver(0, [me, message] {
                if (me->onAdFailedToPresentFullScreenContent) me->onAdFailedToPresentFullScreenContent(message);
            });
        };
        if (used_) return failWith("this ad was already shown");
        if (s->screenBusy()) return failWith("another ad is on screen");
        // Set after the screen test, so an ad refused for a busy screen can be tried again, and
        // before the ShowFail test, so a failed one cannot.
        used_ = true;
        if (fate_ == AdOutcome::ShowFail) return failWith("the ad could not be shown");
        s->play({Net::A, AdKind::AppOpen, true,
                 [me] {
                     // The three events arrive in the same frame, in this order.
                     if (me->onAdDidPresentFullScreenContent) me->onAdDidPresentFullScreenContent();
                     if (me->onAdDidRecordImpression) me->onAdDidRecordImpression();
                     if (me->onPaidEvent)
                         me->onPaidEvent(SimulatedNetworkA::kPaidCurrency, SimulatedNetworkA::kPaidValueMicros);
                 },
                 [me](bool) {
                     if (me->onAdDidDismissFullScreenContent) me->onAdDidDismissFullScreenContent();
                 },
                 nullptr});
    }

private:
    AdOutcome fate_;
    bool used_ = false;
};

}  // namespace

void SimulatedNetworkA::initialize(std::function<void()> onComplete) {
    sim_->record(Net::A, AdKind::Init, "start");
    AdOutcome outcome = sim_->nextOutcome(Net::A, AdKind::Init);
    // onComplete has no way to carry an error, so a failed start is one where it never runs.
    if (outcome == AdOutcome::Fail) {
        sim_->record(Net::A, AdKind::Init, "no answer");
        return;
    }
    std::weak_ptr<AdSimulation> sim = sim_;
    sim_->deliver(sim_->plan().latency(Net::A, AdKind::Init), [sim, onComplete = std::move(onComplete)] {
        if (auto s = sim.lock()) s->record(Net::A, AdKind::Init, "ok");
        if (onComplete) onComplete();
    });
}

std::shared_ptr<NetABannerView> SimulatedNetworkA::createBannerView(const std::string&, NetABannerSize,
                                                                    NetABannerPosition) {
    // The ad unit id is ignored: banners made for different ids draw from the same request count
    // in the plan.
    return std::make_shared<SimBannerView>(sim_);
}

std::shared_ptr<NetAInterstitialAd> SimulatedNetworkA::createInterstitialAd(const std::string&) {
    return std::make_shared<SimInterstitialAd>(sim_);
}

std::shared_ptr<NetARewardedAd> SimulatedNetworkA::createRewardedAd(const std::string&) {
    return std::make_shared<SimRewardedAd>(sim_);
}

void SimulatedNetworkA::loadAppOpenAd(const std::string&, NetAOrientation, const NetARequest&,
                                      AppOpenLoaded callback) {
    sim_->record(Net::A, AdKind::AppOpen, "load");
    AdOutcome outcome = sim_->nextOutcome(Net::A, AdKind::AppOpen);
    std::weak_ptr<AdSimulation> weak = sim_;
    sim_->deliver(sim_->plan().latency(Net::A, AdKind::AppOpen), [weak, outcome, callback = std::move(callback)] {
        auto s = weak.lock();
        if (!s || !callback) return;
        if (outcome == AdOutcome::Fail) {
            s->record(Net::A, AdKind::AppOpen, std::string("failed: ") + kNoFill);
            callback(nullptr, kNoFill);
            return;
        }
        s->record(Net::A, AdKind::AppOpen, "loaded");
        // Nothing here keeps the new ad, so it lives only as long as the receiver holds it or a
        // callback of its own show() does; its fate travels inside it until then.
        callback(std::make_shared<SimAppOpenAd>(weak, outcome), "");
    });
}

}  // namespace adnet
