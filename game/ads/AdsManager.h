#pragma once
// The game's one ad component, over two ad networks. One instance for the whole
// run; it survives scene loads and a second copy destroys itself.
//
// - The gate: a network is initialised, and an ad shown on the manager's own
//   account, only while isDaySkipped is set and isAdsRemoved is not.
// - Interstitials take turns between the networks, B, A, B, A, ... from app
//   start; a show request hands over to the other network at most once.
// - The first app-open ad is loaded when network A reports its initialisation
//   complete, so that the first return to the foreground can show one; after
//   that each dismissed or failed ad loads the next.
// - The app-open ad of a return to the foreground shows at once only over the
//   main menu: a level or duel in progress (or the loading scene on its way to
//   one) is not covered, and the ad waits until the main menu is up.
// - Every network callback arrives on the main thread; the manager takes none
//   of them inside the call that asked (the networks promise that).
//
// Field names, handler names and log texts are kept exactly as the rest of the
// game and its log readers know them, spelling included
// (`isNetBAdsIntersitialsLoaded`, `requestNetAInterstialAd`).
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "adnet/NetworkA.h"
#include "adnet/NetworkB.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/services/Clock.h"

namespace engine {
class Operations;
}

class AdsManager : public engine::Component,
                   public adnet::NetBInitializationListener,
                   public adnet::NetBLoadListener,
                   public adnet::NetBShowListener {
    BK_COMPONENT(AdsManager)
public:
    // The run's one ad manager (engine/core/SingleInstance.h).
    static AdsManager* Instance();

    // Settings, from the run's settings (netb.*, neta.*) at construction.
    bool _testMode = false;
    std::string _androidGameId;
    std::string _iOsGameId;
    bool _enablePerPlacementMode = true;
    std::string non_rewarded_netb_ads;
    std::string rewarded_netb_ads;
    std::string banner_netb_ads;
    std::string netaAppId;
    std::string NetAAdUnitIdBanner;
    std::string NetAAdUnitIdInterstitial;
    std::string NetAAdUnitIdRewardedInterstitial;
    std::string NetAAdUnitIdRewarded;
    std::string NetAAdUnitIDOpenApplication;

    // State.
    bool isAdsRemoved = false;
    std::shared_ptr<adnet::NetABannerView> bannerView;
    std::shared_ptr<adnet::NetAInterstitialAd> netaInterstitialAd;
    std::shared_ptr<adnet::NetARewardedAd> netaRewardedAd;
    std::shared_ptr<adnet::NetAAppOpenAd> netaOpenAppAd;
    bool isDaySkipped = true;
    bool isNetAAdsInitialized = false;
    bool isNetABannerAdsLoaded = false;
    bool isNetAInterstitialAdsLoaded = false;
    bool isNetARewardedAdsLoaded = false;
    bool isOpenAppNetAShowingAd = false;
    bool isNetBAdsInitialized = false;
    bool isNetBAdsBannerLoaded = false;
    bool isNetBAdsIntersitialsLoaded = false;
    bool isNetBAdsRewardedLoaded = false;
    engine::Ref<engine::Component> myRefClass;  // the screen waiting for a rewarded ad; checkable
    int currentAdCounter = 0;
    std::string rewardedActionName;
    std::optional<adnet::NetARequest> requestNetAInterstialAd;
    bool isNetAInterstitialLoadedToShow = false;
    std::optional<adnet::NetARequest> requestNetBRewarded;  // network A's rewarded request, named as it always was
    engine::Clock::TimePoint loadTime{};
    bool isCheckAdsNetBItersitialLoaded = false;

    AdsManager();

    // What other screens call.
    void showInterstitialAdsInCounter();
    // `requester` is a screen that is a RewardedAdClient; it is told pActionName
    // once the ad is watched, unless it is gone by then.
    void ShowRewardedAdToUser(engine::Component& requester, const std::string& pActionName);
    void WatchedAdReward();
    void HideAllTypeOfBannerAds();
    void showBannerAdIfHideAutomatically();
    void LoadOpenAppNetA();
    void ShowOpenAppNetAAdIfAvailable();
    bool IsOpenAppNetAAdAvailable() const;  // held and loaded less than an hour ago (UTC)

    // Start-up and initialisation.
    void MyStart();
    void setIqnoreOneDaySkipAds();
    void InitializingNetAAds();
    void HandleNetAInitialized();
    void InitializingNetBAds();

    // Network A.
    void requestToInitializeNetAInterstitialAds(const std::string& unitId);
    void LoadNetAInterstitialAd();
    void ShowNetAInterstitialAd();
    void HandleOnAdLoadedNetAInterstitials();
    void HandleOnAdFailedToLoadNetAInterstitials(const std::string& message);
    void HandleOnAdOpenedNetAInterstitials();
    void requestNetABannerAds(const std::string& unitId);
    void HandleOnAdLoadedNetABanner();
    void HandleOnAdFailedToLoadNetABanner(const std::string& message);
    void requestToLoadRewardedNetAAds(const std::string& unitId);
    void LoadNetARewardedAd();
    void ShowNetARewardedAd();
    void HandleRewardedAdLoadedNetAAds();
    void HandleRewardedAdFailedToLoadNetAAds(const std::string& message);
    void HandleUserEarnedRewardNetAAds(double amount, const std::string& type);
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const std::string& message);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(const std::string& currencyCode, int64_t value);

    // Network B.
    void LoadNetBIntersitialsAd();
    void LoadNetBRewardedAds();
    void requestNetBBannerAds();
    void ShowNetBIntersitialAd();
    void ShowNetBRewardedAds();
    void onInitializationComplete() override;
    void onInitializationFailed(adnet::NetBInitError error, const std::string& message) override;
    void onAdLoaded(const std::string& placementId) override;
    void onAdFailedToLoad(const std::string& placementId, adnet::NetBLoadError error,
                          const std::string& message) override;
    void onShowFailure(const std::string& placementId, adnet::NetBShowError error,
                       const std::string& message) override;
    void onShowStart(const std::string& placementId) override;
    void onShowClick(const std::string& placementId) override;
    void onShowComplete(const std::string& placementId, adnet::NetBCompletionState state) override;

    void onCreate() override;
    void onAppPause(bool paused) override;  // back in the foreground: the app-open ad
    void onUpdate() override;               // the app-open ad that waited for the menu

    static void RegisterOperations(engine::Operations& ops);

private:
    bool gateOpen() const { return isDaySkipped && !isAdsRemoved; }
    bool openAppAdWaitsForMenu_ = false;
    engine::Routine LoadMultipleAdRequestWithDelay();
};
