/*
 * Runs two ad networks as one supply of interstitial, rewarded, banner and app-open ads. Start-up
 * reads the ads-removed flag and asks both networks to initialise; their answers start the first
 * loads. Network callbacks then keep the loaded flags that the show methods read, and load
 * replacements as ads are used up. When one network has no interstitial or rewarded ad ready, its
 * show method turns to the other. App-open ads come from network A alone and are held together
 * with their load time.
 */
#include "game/ads/AdsManager.h"

#include <cstdio>
#include <exception>

#include "adnet/Networks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/core/SingleInstance.h"
#include "engine/runtime/Engine.h"
#include "game/state/PlayPrefs.h"
#include "game/state/StoredValues.h"

namespace {

// Null when the network is not installed, so callers test the result and quietly do nothing
// without it.
adnet::NetworkA* netA() { return adnet::InstalledNetworks().a.get(); }
adnet::NetworkB* netB() { return adnet::InstalledNetworks().b.get(); }

// A network event handler that does nothing once the manager is gone, so a
// late answer never reaches a destroyed component.
template <class... Args>
std::function<void(Args...)> Handler(AdsManager& manager, void (AdsManager::*method)(Args...)) {
    // The handler keeps a weak reference, so an ad object that stores it does not keep the manager
    // alive. Args come from the method's signature, which must match the event it is assigned to.
    engine::Ref<AdsManager> self = engine::refOf(manager);
    return [self, method](Args... args) {
        // The locked reference lasts until the method returns, so the manager cannot be destroyed
        // halfway through its own handler.
        if (auto alive = self.lock()) ((*alive).*method)(args...);
    };
}

// Network B holds its listeners weakly; the manager is all three of them.
template <class L>
std::weak_ptr<L> Listener(AdsManager& manager) {
    // The strong pointer is only a step on the way: it converts the manager to the listener
    // interface and is gone after the return. The weak pointer left over expires with the
    // component.
    return std::shared_ptr<L>(engine::refOf(manager).lock());
}

// %g drops trailing zeros, so a reward of 10.0 is logged as "10" and 0.5 as "0.5".
std::string NumberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

// Settings are copied once, here. A value changed after the component is built does not reach it,
// so the defaults and any settings file have to be in place first.
AdsManager::AdsManager() {
    const engine::Settings& s = engine::settings();
    _testMode = s.getBool("netb.test_mode");
    _androidGameId = s.get("netb.android_game_id");
    _iOsGameId = s.get("netb.ios_game_id");
    non_rewarded_netb_ads = s.get("netb.interstitial");
    rewarded_netb_ads = s.get("netb.rewarded");
    banner_netb_ads = s.get("netb.banner");
    netaAppId = s.get("neta.app_id");
    NetAAdUnitIdBanner = s.get("neta.banner");
    NetAAdUnitIdInterstitial = s.get("neta.interstitial");
    NetAAdUnitIdRewardedInterstitial = s.get("neta.rewarded_interstitial");
    NetAAdUnitIdRewarded = s.get("neta.rewarded");
    NetAAdUnitIDOpenApplication = s.get("neta.app_open");
}

// --- Single instance and start-up ---

void AdsManager::onCreate() {
    // A later scene brings its own copy; the running one keeps its state and
    // counter, and the copy removes itself.
    if (engine::ClaimSingleInstance(*this)) MyStart();
}

// Gives the instance that claimed the role in onCreate, not a copy brought in by a later scene.
AdsManager* AdsManager::Instance() { return engine::SingleInstance<AdsManager>(); }

void AdsManager::MyStart() {
    // Must come before the two initialisations: both test gateOpen, which depends on this flag.
    // Read later, it would let a player who removed ads still start the networks.
    isAdsRemoved = ReadStoredFlag(PlayPrefName::REMOVE_ADS, 0);
    setIqnoreOneDaySkipAds();
    InitializingNetAAds();
    InitializingNetBAds();
}

void AdsManager::setIqnoreOneDaySkipAds() {
    engine::log(std::string("isDaySkipped:::") + (isDaySkipped ? "True" : "False"));
}

void AdsManager::InitializingNetAAds() {
    // The initialised flag is set by the network's answer, not by this request, so a call made
    // while the first is still unanswered sends another one. HandleNetAInitialized copes with
    // that.
    if (!gateOpen() || isNetAAdsInitialized) return;
    if (adnet::NetworkA* a = netA()) a->initialize(Handler(*this, &AdsManager::HandleNetAInitialized));
}

void AdsManager::HandleNetAInitialized() {
    // A second request made before the first one answered gets its own answer;
    // the three ad objects are made once.
    if (isNetAAdsInitialized) return;
    engine::log("NetAInitialized ====== True");
    // Set before the loads start, so a second answer stops at the check above and does not start
    // the routine again.
    isNetAAdsInitialized = true;
    startRoutine(LoadMultipleAdRequestWithDelay());
    // The first app-open ad: without it no return to the foreground could ever show one.
    LoadOpenAppNetA();
}

void AdsManager::InitializingNetBAds() {
    // There is no check for an earlier success here; showInterstitialAdsInCounter looks at
    // isNetBAdsInitialized before it calls.
    if (!gateOpen()) return;
    if (adnet::NetworkB* b = netB())
        b->initialize(_androidGameId, _testMode, Listener<adnet::NetBInitializationListener>(*this));
}

engine::Routine AdsManager::LoadMultipleAdRequestWithDelay() {
    // Each wait counts from the step before it, so the interstitial is requested 1.5 s after
    // initialisation, the banner at 3 s and the rewarded ad at 4.5 s.
    co_await engine::WaitSeconds{1.5f};
    requestToInitializeNetAInterstitialAds(NetAAdUnitIdInterstitial);
    co_await engine::WaitSeconds{1.5f};
    requestNetABannerAds(NetAAdUnitIdBanner);
    co_await engine::WaitSeconds{1.5f};
    requestToLoadRewardedNetAAds(NetAAdUnitIdRewardedInterstitial);
}

// --- Interstitial rotation ---

void AdsManager::showInterstitialAdsInCounter() {
    if (!gateOpen()) return;
    try {
        // The counter moves on before anything is shown, so a turn is used up even if the show
        // throws or finds nothing ready. From 0 the calls give B, A, B, A, and the fourth sets the
        // counter back to 0. A value outside 0 to 3 takes B and resets it too.
        int c = currentAdCounter;
        currentAdCounter = c + 1;
        bool netBTurn = true;
        switch (c) {
            case 0:
            case 2: netBTurn = true; break;
            case 1: netBTurn = false; break;
            case 3:
                currentAdCounter = 0;
                netBTurn = false;
                break;
            default:
                currentAdCounter = 0;
                netBTurn = true;
                break;
        }
        if (netBTurn) {
            // A network that is not initialised spends its turn on asking for that, and no ad
            // shows this time. This is also how a failed initialisation gets another try.
            if (isNetBAdsInitialized) ShowNetBIntersitialAd();
            else InitializingNetBAds();
        } else {
            if (isNetAAdsInitialized) ShowNetAInterstitialAd();
            else InitializingNetAAds();
        }
    } catch (const std::exception& e) {
        // A dialog opening must never fail because an ad could not be shown.
        engine::log(e.what());
    } catch (...) {
        engine::log("showInterstitialAdsInCounter: unknown error");
    }
}

// --- Network A: interstitial ---

void AdsManager::requestToInitializeNetAInterstitialAds(const std::string& unitId) {
    adnet::NetworkA* a = netA();
    if (!a) return;
    // Replaces any earlier ad object. The handlers are attached before the load at the end, so its
    // answer cannot arrive unheard.
    netaInterstitialAd = a->createInterstitialAd(unitId);
    netaInterstitialAd->onAdLoaded = Handler(*this, &AdsManager::HandleOnAdLoadedNetAInterstitials);
    netaInterstitialAd->onAdFailedToLoad = Handler(*this, &AdsManager::HandleOnAdFailedToLoadNetAInterstitials);
    netaInterstitialAd->onAdOpening = Handler(*this, &AdsManager::HandleOnAdOpenedNetAInterstitials);
    requestNetAInterstialAd = adnet::NetARequest{};
    LoadNetAInterstitialAd();
}

void AdsManager::LoadNetAInterstitialAd() {
    // Does nothing until requestToInitializeNetAInterstitialAds has made both the ad and its
    // request. Callers such as ShowNetAInterstitialAd can therefore run before the start-up
    // routine gets that far.
    if (netaInterstitialAd && requestNetAInterstialAd) netaInterstitialAd->load(*requestNetAInterstialAd);
}

void AdsManager::HandleOnAdLoadedNetAInterstitials() {
    engine::log("HandleOnAdLoadedNetAInterstitials event received");
    isNetAInterstitialAdsLoaded = true;
    // Set when ShowNetAInterstitialAd found its ad expired. It is cleared before showing, so one
    // request leads to one late show.
    if (isNetAInterstitialLoadedToShow) {
        isNetAInterstitialLoadedToShow = false;
        ShowNetAInterstitialAd();
    }
}

void AdsManager::HandleOnAdFailedToLoadNetAInterstitials(const std::string& message) {
    engine::log("HandleOnAdFailedToLoad event received with message: " + message);
    isNetAInterstitialAdsLoaded = false;
}

void AdsManager::HandleOnAdOpenedNetAInterstitials() {
    engine::log("HandleOnAdOpenedNetAInterstitials event received");
    // Opening uses the ad up, so the flag drops and the same object loads the next one at once.
    // Network B is topped up too if it has none, which keeps the other turn of the rotation
    // supplied.
    isNetAInterstitialAdsLoaded = false;
    LoadNetAInterstitialAd();
    if (!isNetBAdsIntersitialsLoaded) LoadNetBIntersitialsAd();
}

void AdsManager::ShowNetAInterstitialAd() {
    // This method and ShowNetBIntersitialAd call each other but cannot loop: each hands over only
    // when its own flag is false, and this one only when B's flag is true, in which case B shows.
    if (isNetAInterstitialAdsLoaded) {
        if (netaInterstitialAd && netaInterstitialAd->isLoaded()) {
            netaInterstitialAd->show();
        } else {
            // The flag outlived the ad (it expired): load again and show on arrival.
            isNetAInterstitialLoadedToShow = true;
            LoadNetAInterstitialAd();
        }
    } else if (isNetBAdsIntersitialsLoaded) {
        ShowNetBIntersitialAd();
    }
}

// --- Network A: banner ---

void AdsManager::requestNetABannerAds(const std::string& unitId) {
    adnet::NetworkA* a = netA();
    if (!a) return;
    bannerView = a->createBannerView(unitId, adnet::NetABannerSize::Standard, adnet::NetABannerPosition::Top);
    bannerView->onAdLoaded = Handler(*this, &AdsManager::HandleOnAdLoadedNetABanner);
    bannerView->onAdFailedToLoad = Handler(*this, &AdsManager::HandleOnAdFailedToLoadNetABanner);
    bannerView->load(adnet::NetARequest{});
}

void AdsManager::HandleOnAdLoadedNetABanner() {
    engine::log("HandleOnAdLoadedNetABanner event received");
    // Set before the hide below, which passes over network A's banner while this flag is false.
    isNetABannerAdsLoaded = true;
    // A fresh banner stays hidden until a loading scene shows it.
    HideAllTypeOfBannerAds();
}

void AdsManager::HandleOnAdFailedToLoadNetABanner(const std::string& message) {
    engine::log("HandleOnAdFailedToLoadNetABanner event received with message: " + message);
    isNetABannerAdsLoaded = false;
    // Network B's banner is the fallback. Its onAdLoaded shows it as soon as it arrives.
    requestNetBBannerAds();
}

// --- Network A: rewarded ---

void AdsManager::requestToLoadRewardedNetAAds(const std::string& unitId) {
    adnet::NetworkA* a = netA();
    if (!a) return;
    netaRewardedAd = a->createRewardedAd(unitId);
    netaRewardedAd->onAdLoaded = Handler(*this, &AdsManager::HandleRewardedAdLoadedNetAAds);
    netaRewardedAd->onAdFailedToLoad = Handler(*this, &AdsManager::HandleRewardedAdFailedToLoadNetAAds);
    netaRewardedAd->onUserEarnedReward = Handler(*this, &AdsManager::HandleUserEarnedRewardNetAAds);
    requestNetBRewarded = adnet::NetARequest{};
    LoadNetARewardedAd();
}

void AdsManager::LoadNetARewardedAd() {
    // Like the interstitial, this needs both the ad and the stored request, so it does nothing
    // before requestToLoadRewardedNetAAds has run.
    if (netaRewardedAd && requestNetBRewarded) netaRewardedAd->load(*requestNetBRewarded);
}

void AdsManager::HandleRewardedAdLoadedNetAAds() {
    engine::log("HandleRewardedAdLoadedNetAAds event received");
    isNetARewardedAdsLoaded = true;
}

void AdsManager::HandleRewardedAdFailedToLoadNetAAds(const std::string& message) {
    engine::log("HandleRewardedAdFailedToLoadNetAAds event received with message: " + message);
    isNetARewardedAdsLoaded = false;
    // Network B is asked to fill the gap; the call returns at once if B already holds a rewarded
    // ad.
    LoadNetBRewardedAds();
}

void AdsManager::HandleUserEarnedRewardNetAAds(double amount, const std::string& type) {
    engine::log("HandleUserEarnedRewardNetAAds event received for " + NumberText(amount) + " " + type);
    // The reward is granted here, when the network reports it earned, and not when the ad is
    // shown. The next ad is requested afterwards.
    WatchedAdReward();
    LoadNetARewardedAd();
}

void AdsManager::ShowNetARewardedAd() {
    // Network A goes first and B steps in if A has nothing. ShowNetBRewardedAds does the reverse;
    // as each hands over only to a network whose flag is set, the pair cannot call each other
    // endlessly.
    if (isNetARewardedAdsLoaded && netaRewardedAd) netaRewardedAd->show();
    else if (isNetBAdsRewardedLoaded) ShowNetBRewardedAds();
}

// --- Network A: app-open ---

bool AdsManager::IsOpenAppNetAAdAvailable() const {
    // The limit is strict: an ad loaded at 10:00 can be shown at 10:59 but not at 11:00. A stale
    // ad stays held until a new load answers, so a non-null pointer alone does not mean it can be
    // shown.
    return netaOpenAppAd && engine::clock().utcNow() - loadTime < std::chrono::hours(1);
}

void AdsManager::LoadOpenAppNetA() {
    // A fresh ad is kept rather than replaced, so callers that want a new one must drop the old
    // one first.
    if (IsOpenAppNetAAdAvailable()) return;
    adnet::NetworkA* a = netA();
    if (!a) return;
    engine::Ref<AdsManager> self = engine::refOf(*this);
    a->loadAppOpenAd(NetAAdUnitIDOpenApplication, adnet::NetAOrientation::LandscapeLeft, adnet::NetARequest{},
                     [self](std::shared_ptr<adnet::NetAAppOpenAd> ad, const std::string& error) {
                         auto m = self.lock();
                         if (!m) return;
                         if (!ad) {
                             engine::log("Failed to load the ad. (reason: " + error + ")");
                             m->netaOpenAppAd.reset();
                             return;
                         }
                         m->netaOpenAppAd = std::move(ad);
                         // The hour runs from the ad's arrival, not from the request.
                         m->loadTime = engine::clock().utcNow();
                     });
}

void AdsManager::ShowOpenAppNetAAdIfAvailable() {
    if (!IsOpenAppNetAAdAvailable() || isOpenAppNetAShowingAd) return;
    // The handlers are attached just before the show, because they are what drops the used ad,
    // tracks whether it is on screen and loads the next.
    netaOpenAppAd->onAdDidDismissFullScreenContent = Handler(*this, &AdsManager::HandleAdDidDismissFullScreenContent);
    netaOpenAppAd->onAdFailedToPresentFullScreenContent =
        Handler(*this, &AdsManager::HandleAdFailedToPresentFullScreenContent);
    netaOpenAppAd->onAdDidPresentFullScreenContent = Handler(*this, &AdsManager::HandleAdDidPresentFullScreenContent);
    netaOpenAppAd->onAdDidRecordImpression = Handler(*this, &AdsManager::HandleAdDidRecordImpression);
    netaOpenAppAd->onPaidEvent = Handler(*this, &AdsManager::HandlePaidEvent);
    netaOpenAppAd->show();
}

void AdsManager::HandleAdDidDismissFullScreenContent() {
    engine::log("Closed app open ad");
    // The reset has to come before the load: LoadOpenAppNetA returns early while an ad less than
    // an hour old is held, so the used ad would block its own replacement.
    netaOpenAppAd.reset();
    isOpenAppNetAShowingAd = false;
    LoadOpenAppNetA();
}

void AdsManager::HandleAdFailedToPresentFullScreenContent(const std::string& message) {
    engine::log("Failed to present the ad (reason: " + message + ")");
    // Dropped first for the same reason as after a dismissal. Without it a young ad that failed to
    // present would be kept and tried again.
    netaOpenAppAd.reset();
    LoadOpenAppNetA();
}

void AdsManager::HandleAdDidPresentFullScreenContent() {
    engine::log("Displayed app open ad");
    // While this is set, ShowOpenAppNetAAdIfAvailable refuses to show, so a return to the
    // foreground during the ad does not start it twice.
    isOpenAppNetAShowingAd = true;
}

void AdsManager::HandleAdDidRecordImpression() { engine::log("Recorded ad impression"); }

void AdsManager::HandlePaidEvent(const std::string& currencyCode, int64_t value) {
    // The closing parenthesis was never part of this line; log readers match it as it is.
    engine::log("Received paid event. (currency: " + currencyCode + ", value: " + std::to_string(value));
}

namespace {
bool MainMenuUp() {
    // Both conditions count: while a scene is loading, the menu is not treated as up even if it is
    // still the active scene.
    return engine::scenes().activeIndex() == static_cast<int>(GameContants::SceneNames::MainMenu) &&
           !engine::scenes().loading();
}
}  // namespace

void AdsManager::onAppPause(bool paused) {
    // Going to the background needs no action; the ad belongs to the return.
    if (paused || !gateOpen()) return;
    // Over a fight the ad would cost the player health they could not defend.
    if (!MainMenuUp()) {
        // A flag, not a count: several returns during one level still lead to a single attempt in
        // onUpdate.
        openAppAdWaitsForMenu_ = true;
        return;
    }
    ShowOpenAppNetAAdIfAvailable();
}

void AdsManager::onUpdate() {
    if (!openAppAdWaitsForMenu_ || !MainMenuUp()) return;
    // Cleared before the attempt, so the wait ends even if no ad is available by then; otherwise
    // the ad could appear at some later moment on the menu. The gate is tested again because ads
    // may have been removed during the wait.
    openAppAdWaitsForMenu_ = false;
    if (gateOpen()) ShowOpenAppNetAAdIfAvailable();
}

// --- Network B ---

void AdsManager::LoadNetBIntersitialsAd() {
    // A loaded ad is not requested again, so code that wants a refill after a show must clear the
    // flag first.
    if (isNetBAdsIntersitialsLoaded) return;
    if (adnet::NetworkB* b = netB()) b->load(non_rewarded_netb_ads, Listener<adnet::NetBLoadListener>(*this));
}

void AdsManager::LoadNetBRewardedAds() {
    if (isNetBAdsRewardedLoaded) return;
    if (adnet::NetworkB* b = netB()) b->load(rewarded_netb_ads, Listener<adnet::NetBLoadListener>(*this));
}

void AdsManager::requestNetBBannerAds() {
    if (isNetBAdsBannerLoaded) return;
    if (adnet::NetworkB* b = netB()) b->load(banner_netb_ads, Listener<adnet::NetBLoadListener>(*this));
}

void AdsManager::onInitializationComplete() {
    engine::log("NetB Ads initialization complete.");
    // The interstitial and rewarded ads load right away. The banner does not, as it is requested
    // when network A's banner fails.
    isNetBAdsInitialized = true;
    LoadNetBIntersitialsAd();
    LoadNetBRewardedAds();
}

void AdsManager::onInitializationFailed(adnet::NetBInitError error, const std::string& message) {
    engine::log(std::string("NetB Ads Initialization Failed: ") + adnet::NameOf(error) + " - " + message);
    // Leaves the flag false, so network B's next interstitial turn asks for initialisation again.
    isNetBAdsInitialized = false;
}

void AdsManager::onAdLoaded(const std::string& placementId) {
    // All three placements report to this one listener and are told apart by name. The configured
    // names must differ, or the first match takes the event.
    if (placementId == non_rewarded_netb_ads) {
        isNetBAdsIntersitialsLoaded = true;
        if (isCheckAdsNetBItersitialLoaded) {
            isCheckAdsNetBItersitialLoaded = false;
            ShowNetBIntersitialAd();
        }
    } else if (placementId == rewarded_netb_ads) {
        isNetBAdsRewardedLoaded = true;
    } else if (placementId == banner_netb_ads) {
        isNetBAdsBannerLoaded = true;
        if (adnet::NetworkB* b = netB()) b->show(banner_netb_ads, Listener<adnet::NetBShowListener>(*this));
    }
}

void AdsManager::onAdFailedToLoad(const std::string& placementId, adnet::NetBLoadError, const std::string&) {
    if (placementId == non_rewarded_netb_ads) {
        isNetBAdsIntersitialsLoaded = false;
        // Allows one retry: the first failure sets the flag and loads again, a second finds it set
        // and stops. The next interstitial that loads clears it.
        if (!isCheckAdsNetBItersitialLoaded) {
            isCheckAdsNetBItersitialLoaded = true;
            LoadNetBIntersitialsAd();
        }
    } else if (placementId == rewarded_netb_ads) {
        isNetBAdsRewardedLoaded = false;
    } else if (placementId == banner_netb_ads) {
        isNetBAdsBannerLoaded = false;
    }
}

void AdsManager::onShowStart(const std::string& placementId) {
    if (placementId == non_rewarded_netb_ads) {
        // Cleared first, because LoadNetBIntersitialsAd does nothing while the flag is set.
        // Network A is refilled too if it has no ad ready, mirroring what its own opening handler
        // does for B.
        isNetBAdsIntersitialsLoaded = false;
        LoadNetBIntersitialsAd();
        if (!isNetAInterstitialAdsLoaded && netaInterstitialAd) LoadNetAInterstitialAd();
    } else if (placementId == rewarded_netb_ads) {
        // No reload yet; onShowComplete asks for the next rewarded ad.
        isNetBAdsRewardedLoaded = false;
    } else if (placementId == banner_netb_ads) {
        isNetBAdsBannerLoaded = false;
    }
}

void AdsManager::onShowComplete(const std::string& placementId, adnet::NetBCompletionState state) {
    if (placementId != rewarded_netb_ads) return;
    // A skipped ad earns nothing; the request stays pending as when no ad shows.
    if (state == adnet::NetBCompletionState::Completed) WatchedAdReward();
    // Runs for skipped ads too, so the next request has an ad to show. It relies on onShowStart
    // having cleared the loaded flag.
    LoadNetBRewardedAds();
}

void AdsManager::onShowFailure(const std::string&, adnet::NetBShowError, const std::string&) {}

void AdsManager::onShowClick(const std::string&) {}

void AdsManager::ShowNetBIntersitialAd() {
    if (isNetBAdsIntersitialsLoaded) {
        if (adnet::NetworkB* b = netB()) b->show(non_rewarded_netb_ads, Listener<adnet::NetBShowListener>(*this));
    } else {
        // Hands the turn to network A, which comes back here only if B's flag is set, and it has
        // just been found false.
        ShowNetAInterstitialAd();
    }
}

void AdsManager::ShowNetBRewardedAds() {
    // Network B goes first here, with A as the fallback.
    if (isNetBAdsRewardedLoaded) {
        if (adnet::NetworkB* b = netB()) b->show(rewarded_netb_ads, Listener<adnet::NetBShowListener>(*this));
    } else if (isNetARewardedAdsLoaded) {
        ShowNetARewardedAd();
    }
}

// --- Banners ---

void AdsManager::HideAllTypeOfBannerAds() {
    // Not behind the gate: removing ads must still take the banner down.
    if (isNetBAdsBannerLoaded && isDaySkipped) {
        if (adnet::NetworkB* b = netB()) b->hideBanner(true);
        return;
    }
    if (isNetABannerAdsLoaded && isDaySkipped && bannerView) bannerView->hide();
}

void AdsManager::showBannerAdIfHideAutomatically() {
    if (!gateOpen()) return;
    // Network A's banner is preferred when both are loaded, so only one of them is shown by this
    // call.
    if (isNetABannerAdsLoaded && bannerView) {
        bannerView->show();
    } else if (isNetBAdsBannerLoaded) {
        // Network B shows a loaded banner placement through its one show operation.
        if (adnet::NetworkB* b = netB()) b->show(banner_netb_ads, Listener<adnet::NetBShowListener>(*this));
    }
}

void AdsManager::RegisterOperations(engine::Operations& ops) {
    // The strings are the names callers look the operations up by, so renaming a method must leave
    // its string as it is.
    ops.add<&AdsManager::showInterstitialAdsInCounter>("showInterstitialAdsInCounter");
    ops.add<&AdsManager::HideAllTypeOfBannerAds>("HideAllTypeOfBannerAds");
    ops.add<&AdsManager::showBannerAdIfHideAutomatically>("showBannerAdIfHideAutomatically");
    ops.add<&AdsManager::LoadOpenAppNetA>("LoadOpenAppNetA");
    ops.add<&AdsManager::ShowOpenAppNetAAdIfAvailable>("ShowOpenAppNetAAdIfAvailable");
}
