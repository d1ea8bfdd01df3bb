#pragma once
// Network A: app-open, banner, interstitial and rewarded ads, each addressed by
// an ad unit id, loaded with a request object and reporting back through events.
//
// Contract for every implementation:
// - Events and callbacks arrive on the main thread in a later frame, never
//   inside the call that caused them.
// - An event with no handler set is dropped.
// - The ad objects are shared: an implementation keeps one alive while it is on
//   screen, so its events still arrive when the owner has let go of it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace adnet {

// Built empty: the game asks for no keywords, targeting or extras.
struct NetARequest {};

enum class NetABannerSize { Standard };
enum class NetABannerPosition { Top };
enum class NetAOrientation { LandscapeLeft };

class NetABannerView {
public:
    virtual ~NetABannerView() = default;
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;

    virtual void load(const NetARequest& request) = 0;
    virtual void show() = 0;  // a loaded banner becomes visible
    virtual void hide() = 0;
};

class NetAInterstitialAd {
public:
    virtual ~NetAInterstitialAd() = default;
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onAdOpening;

    virtual void load(const NetARequest& request) = 0;
    // Whether this object holds an ad that can be shown now (a loaded ad can expire).
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

class NetARewardedAd {
public:
    virtual ~NetARewardedAd() = default;
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    // Only when the player watched to the end.
    std::function<void(double amount, const std::string& type)> onUserEarnedReward;

    virtual void load(const NetARequest& request) = 0;
    virtual void show() = 0;
};

// One loaded app-open ad; it is shown at most once.
class NetAAppOpenAd {
public:
    virtual ~NetAAppOpenAd() = default;
    std::function<void()> onAdDidDismissFullScreenContent;
    std::function<void(const std::string& message)> onAdFailedToPresentFullScreenContent;
    std::function<void()> onAdDidPresentFullScreenContent;
    std::function<void()> onAdDidRecordImpression;
    std::function<void(const std::string& currencyCode, int64_t valueMicros)> onPaidEvent;

    virtual void show() = 0;
};

class NetworkA {
public:
    virtual ~NetworkA() = default;
    // The answer is either the ad or the error message (the other one empty).
    using AppOpenLoaded = std::function<void(std::shared_ptr<NetAAppOpenAd> ad, const std::string& error)>;

    virtual void initialize(std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<NetABannerView> createBannerView(const std::string& adUnitId, NetABannerSize size,
                                                             NetABannerPosition position) = 0;
    virtual std::shared_ptr<NetAInterstitialAd> createInterstitialAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<NetARewardedAd> createRewardedAd(const std::string& adUnitId) = 0;
    virtual void loadAppOpenAd(const std::string& adUnitId, NetAOrientation orientation, const NetARequest& request,
                               AppOpenLoaded callback) = 0;
};

}  // namespace adnet
