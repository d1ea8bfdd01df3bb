#include "app/campaign/FreeRewards.h"

#include "app/GameApp.h"
#include "app/campaign/CampaignHands.h"
#include "app/campaign/MenuWays.h"
#include "engine/core/GameObject.h"
#include "game/state/PlaySession.h"
#include "game/wheel/FortuneWheelManager.h"

namespace app::campaign {

namespace {

// Spins win spins, so the spins in hand could last; a visit stops here.
constexpr int kMostSpinsAVisit = 30;
// The spin button hides for 3 s after a video; the spin itself lasts 4 s.
constexpr double kSpinButtonSeconds = 6;
constexpr double kSpinSeconds = 2 * FortuneWheelManager::kSpinSeconds;

FortuneWheelManager* Wheel(CampaignHands& hands) {
    engine::GameObject* panel = hands.game().engine().scenes().findPath(MenuPath("FreeSpinMenu"));
    return panel ? panel->getComponent<FortuneWheelManager>() : nullptr;
}

}  // namespace

int TakeFreeRewards(CampaignHands& hands) {
    const int coins = session().coinsInHand;
    ToMainMenu(hands);
    hands.Press(MenuPath("Header/FreeCoinsButton"));
    LetAdPass(hands);

    OpenPanel(hands, "MainMenu/FreeSpinButton", "FreeSpinMenu");
    hands.Press(MenuPath("FreeSpinMenu/FreeSpinOffer"));
    LetAdPass(hands);
    const std::string spin = MenuPath("FreeSpinMenu/SpinBtn");
    for (int spins = 0; spins < kMostSpinsAVisit && session().spinInHand > 0; ++spins) {
        hands.Until([&] { return hands.Shown(spin); }, kSpinButtonSeconds, "spin button");
        hands.Press(spin);
        hands.Until([&] { FortuneWheelManager* w = Wheel(hands); return w && !w->_isStarted; }, kSpinSeconds,
                    "stop of the wheel");
        LetAdPass(hands);  // a video sector asks for one
    }
    ToMainMenu(hands);
    return session().coinsInHand - coins;
}

}  // namespace app::campaign
