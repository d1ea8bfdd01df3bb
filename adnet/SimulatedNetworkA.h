#pragma once
// Network A as a simulation: every answer follows the plan (AdsPlan.h) and goes
// into the simulation's log. A plan "fail" for a.init means the network never
// answers (network A reports only completion).
#include <memory>

#include "adnet/AdSimulation.h"
#include "adnet/NetworkA.h"

namespace adnet {

class SimulatedNetworkA : public NetworkA {
public:
    explicit SimulatedNetworkA(std::shared_ptr<AdSimulation> sim) : sim_(std::move(sim)) {}

    void initialize(std::function<void()> onComplete) override;
    std::shared_ptr<NetABannerView> createBannerView(const std::string& adUnitId, NetABannerSize size,
                                                     NetABannerPosition position) override;
    std::shared_ptr<NetAInterstitialAd> createInterstitialAd(const std::string& adUnitId) override;
    std::shared_ptr<NetARewardedAd> createRewardedAd(const std::string& adUnitId) override;
    void loadAppOpenAd(const std::string& adUnitId, NetAOrientation orientation, const NetARequest& request,
                       AppOpenLoaded callback) override;

    static constexpr const char* kNoFill = "No fill.";
    static constexpr const char* kRewardType = "Reward";
    static constexpr double kRewardAmount = 1.0;
    static constexpr const char* kPaidCurrency = "USD";
    static constexpr int64_t kPaidValueMicros = 1250;

private:
    std::shared_ptr<AdSimulation> sim_;
};

}  // namespace adnet
