#pragma once
// The game's one ad component, over two ad networks. One instance for the whole
// run; it survives scene loads and a second copy destroys itself.
//
// (Being completed with the ad networks: fields, handlers, rotation, banners,
// app-open ads. The operations below are the ones the menus call.)
#include <string>

#include "engine/core/Component.h"

class AdsManager : public engine::Component {
    BK_COMPONENT(AdsManager)
public:
    static inline engine::Ref<AdsManager> adsInitializer;
    static AdsManager* Instance() { return adsInitializer.lock().get(); }

    bool isAdsRemoved = false;

    void showInterstitialAdsInCounter();
    void ShowRewardedAdToUser(engine::Component& requester, const std::string& pActionName);
    void WatchedAdReward();
    void HideAllTypeOfBannerAds();
    void showBannerAdIfHideAutomatically();
};
