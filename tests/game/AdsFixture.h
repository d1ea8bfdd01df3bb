#pragma once
// The menu fixture with the simulated ad networks under a plan: quick answers
// (0.1 s), short full-screen ads, and words for what the networks did.
#include <algorithm>
#include <string>

#include "MenuFixture.h"
#include "adnet/AdSimulation.h"
#include "game/ads/AdsManager.h"

namespace testsupport {

class AdsFixture : public MenuFixture {
protected:
    // rules: more plan rules, e.g. "a.interstitial=fail".
    void StartWithAds(const std::string& rules = "", float adSeconds = 1) {
        options.adsPlan = "latency=0.1;duration=" + std::to_string(adSeconds) + (rules.empty() ? "" : ";" + rules);
        StartGame();
    }
    // Network A makes its three ads 1.5 s apart once it has started.
    void WaitUntilAdsAreLoaded() { Wait(5); }

    AdsManager& Ads() { return *AdsManager::Instance(); }
    adnet::AdSimulation& Sim() { return *adnet::RunningSimulation(); }
    std::string Shown() { return Sim().shownText(); }
    // How many log entries read exactly this, e.g. "b.interstitial show".
    long Count(const std::string& entry) {
        const auto& log = Sim().log();
        return std::count_if(log.begin(), log.end(), [&](const adnet::AdLogEntry& e) { return e.text() == entry; });
    }
    void NextInterstitial() { Run("call AdsManager.showInterstitialAdsInCounter"); }
};

}  // namespace testsupport
