// The driver's view of the simulated ad networks:
//   print ads          every request and answer so far, "; "-joined ("none" before any)
//   print ads.shown    the full-screen ads that went on screen, in order: "b.interstitial,a.rewarded"
//   print ads.screen   the full-screen ad up now and its seconds left: "b.rewarded 2.5", or "none"
//   print ads.banner   the network whose banner strip is visible: "a", "b" or "none"
// Each is one word, so `expect ads.shown b.interstitial` reads the rest as the value.
#include "app/driver/AdsQueries.h"

#include <functional>

#include "adnet/AdSimulation.h"
#include "app/driver/Driver.h"

namespace app {

namespace {

DriverQuery FromSimulation(const char* name, std::function<std::string(const adnet::AdSimulation&)> describe) {
    return [name, describe](const std::string& argument, std::string& error) -> std::optional<std::string> {
        if (!argument.empty()) {
            error = std::string("print ") + name + " takes no argument";
            return std::nullopt;
        }
        const adnet::AdSimulation* sim = adnet::RunningSimulation();
        if (!sim) {
            error = "no simulated ad networks in this run";
            return std::nullopt;
        }
        return describe(*sim);
    };
}

}  // namespace

void RegisterAdsQueries() {
    AddDriverQuery("ads", FromSimulation("ads", [](const adnet::AdSimulation& s) { return s.logText(); }));
    AddDriverQuery("ads.shown", FromSimulation("ads.shown", [](const adnet::AdSimulation& s) { return s.shownText(); }));
    AddDriverQuery("ads.screen", FromSimulation("ads.screen", [](const adnet::AdSimulation& s) {
                       auto ad = s.shownAd();
                       if (!ad) return std::string("none");
                       return std::string(adnet::NameOf(ad->net)) + "." + adnet::NameOf(ad->kind) + " " +
                              FormatFloat(ad->secondsLeft);
                   }));
    AddDriverQuery("ads.banner", FromSimulation("ads.banner", [](const adnet::AdSimulation& s) {
                       auto net = s.bannerShown();
                       return std::string(net ? adnet::NameOf(*net) : "none");
                   }));
}

}  // namespace app
