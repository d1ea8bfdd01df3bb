/*
 * Steps the game by fixed frames and passes on a player's presses, slides and back key. Waits are
 * counted in frames of game time, not by a real clock, and the actions first run frames until no
 * ad owns the input.
 */
#include "app/campaign/CampaignHands.h"

#include <cmath>
#include <cstdio>

#include "adnet/AdsPlan.h"
#include "app/AdScreen.h"
#include "app/GameApp.h"
#include "app/PlayerPress.h"
#include "engine/core/GameObject.h"

namespace app::campaign {

void CampaignHands::Frame() {
    game_.frame(GameApp::kHeadlessFrameSeconds);
    ++frames_;
    // Called after the frame is counted, so the watcher sees frames() including this one.
    if (watch_) watch_();
}

void CampaignHands::Wait(double seconds) {
    const long n = std::lround(seconds / GameApp::kHeadlessFrameSeconds);
    for (long i = 0; i < n; ++i) Frame();
}

void CampaignHands::Until(const std::function<bool()>& done, double seconds, const std::string& what) {
    const long most = std::lround(seconds / GameApp::kHeadlessFrameSeconds);
    // `done` is tested before each frame, so a condition that already holds costs none, and once
    // more after the last. A limit of three frames means up to four tests. A request to quit ends
    // the wait early with the same exception.
    for (long i = 0; !done(); ++i) {
        if (i >= most || game_.engine().quitRequested()) {
            char limit[32];
            std::snprintf(limit, sizeof limit, "%g", seconds);
            throw CampaignStuck("no " + what + " within " + limit + " s");
        }
        Frame();
    }
}

void CampaignHands::WaitOutAd() {
    // Ten seconds over the longest ad.
    Until([] { return !AdOwnsInput(); }, adnet::AdsPlan::kMaxSeconds + 10, "end of the ad on the screen");
}

void CampaignHands::Press(const std::string& path) {
    WaitOutAd();
    std::string why;
    if (!PressAsPlayer(game_.engine().scenes(), path, why)) throw CampaignStuck("press " + path + ": " + why);
}

void CampaignHands::Slide(const std::string& path, float value) {
    WaitOutAd();
    std::string why;
    if (!SlideAsPlayer(game_.engine().scenes(), path, value, why)) throw CampaignStuck("slide " + path + ": " + why);
}

void CampaignHands::Back() {
    // Under an ad the back key would close it (AdScreen.h), a video unpaid.
    WaitOutAd();
    game_.frontEnd().keyTap("Escape");
}

bool CampaignHands::Shown(const std::string& path) const {
    engine::GameObject* o = game_.engine().scenes().findPath(path);
    return o && o->activeInHierarchy();
}

}  // namespace app::campaign
