/*
 * Draws the ad that the running simulation reports and turns a click on it into the simulation's
 * close or click call. The overlay holds no state of its own, so each call asks the simulation
 * afresh. Painting takes one of two paths: a full-screen ad, or, when there is none, the strip of
 * a shown banner. Clicks reach full-screen ads alone; a banner takes none here.
 */
#include "app/desktop/AdOverlay.h"

#include <cmath>
#include <string>

#include "adnet/AdSimulation.h"
#include "app/AdScreen.h"

namespace app::desktop {

namespace {

std::string networkTitle(adnet::Net net) { return net == adnet::Net::A ? "Network A" : "Network B"; }

const char* kindLine(adnet::AdKind kind) {
    switch (kind) {
        case adnet::AdKind::Rewarded: return "Rewarded video - watch it to the end for your reward";
        case adnet::AdKind::Interstitial: return "Interstitial ad";
        case adnet::AdKind::AppOpen: return "App-open ad";
        default: return "Ad";
    }
}

}  // namespace

bool AdOverlay::covering() const { return AdOwnsInput(); }

// Without a simulation or a full-screen ad the click is dropped, so a call that comes after the ad
// has gone does nothing.
void AdOverlay::click(engine::Vec2 p) const {
    adnet::AdSimulation* sim = adnet::RunningSimulation();
    if (!sim || !sim->shownAd()) return;
    // The same rectangle places the button in paint(), so picture and hit area move together: it
    // starts at x 1106, y 632 and ends at 1256, 696.
    if (kCloseButton.contains(p)) sim->closeShownAd();
    else sim->clickShownAd();
}

void AdOverlay::paint(UiPainter& painter, UiBatch& batch) const {
    const adnet::AdSimulation* sim = adnet::RunningSimulation();
    if (!sim) return;
    const Affine2 none;
    const engine::Color parchment{0.96f, 0.91f, 0.78f, 1}, gold{0.95f, 0.74f, 0.25f, 1}, ink{0.18f, 0.12f, 0.08f, 1};
    auto ad = sim->shownAd();
    if (!ad) {
        if (auto banner = sim->bannerShown()) {
            // y grows upwards in the reference frame: the strip runs from 662 to 714, which leaves
            // 6 units above it.
            engine::Rect strip{320, 720 - 58, 640, 52};
            painter.sprite(painter.sprites().get("banner"), strip, none, {1, 1, 1, 1}, 1, batch);
            painter.text("Ad  -  " + networkTitle(*banner) + " banner", Face::Bold, 22, engine::Text::Align::Center,
                         strip, none, parchment, batch);
        }
        return;
    }
    // Later sprites lie over earlier ones, so the dark sheet over the whole frame has to come
    // before the card and its texts.
    painter.sprite(painter.sprites().plain(0), {0, 0, 1280, 720}, none, {0.02f, 0.02f, 0.03f, 0.94f}, 1, batch);
    engine::Rect card{260, 150, 760, 420};
    painter.sprite(painter.sprites().get("panel"), card, none, {1, 1, 1, 1}, 1, batch);
    painter.text("ADVERTISEMENT", Face::Bold, 20, engine::Text::Align::Center, {card.x, card.y + 350, card.w, 40}, none,
                 {0.7f, 0.66f, 0.58f, 1}, batch);
    painter.text(networkTitle(ad->net), Face::Display, 64, engine::Text::Align::Center, {card.x, card.y + 250, card.w, 90},
                 none, gold, batch);
    painter.text(kindLine(ad->kind), Face::Regular, 24, engine::Text::Align::Center, {card.x + 30, card.y + 190, card.w - 60, 50},
                 none, parchment, batch);
    // Rounded up, so 4.2 seconds left reads 5, and 0 shows only once no time is left.
    int left = static_cast<int>(std::ceil(ad->secondsLeft));
    std::string countdown = ad->kind == adnet::AdKind::Rewarded ? "Reward in " + std::to_string(left) + " s"
                                                                : "Ends in " + std::to_string(left) + " s";
    painter.text(countdown, Face::Bold, 40, engine::Text::Align::Center, {card.x, card.y + 80, card.w, 70}, none,
                 parchment, batch);
    painter.sprite(painter.sprites().get("button_small"), kCloseButton, none, {1, 1, 1, 1}, 1, batch);
    const char* close = ad->kind == adnet::AdKind::Rewarded ? "Skip  X" : "Close  X";
    painter.text(close, Face::Bold, 26, engine::Text::Align::Center, kCloseButton, none, ink, batch);
}

}  // namespace app::desktop
