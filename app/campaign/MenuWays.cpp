#include "app/campaign/MenuWays.h"

#include <algorithm>

#include "adnet/AdSimulation.h"
#include "app/AdScreen.h"
#include "app/GameApp.h"
#include "app/campaign/CampaignHands.h"
#include "engine/core/GameObject.h"
#include "game/menu/HeaderMenuController.h"
#include "game/state/PlaySession.h"

namespace app::campaign {

namespace {

constexpr double kPanelSeconds = 5;   // a panel comes in within a second; five is a fault
constexpr double kSceneSeconds = 30;  // through the loading scene
constexpr int kMostBacks = 8;

// An asked-for video shows within the networks' latency (0.5 s unless the ads
// plan says otherwise).
double AdComesSeconds() {
    const adnet::AdSimulation* sim = adnet::RunningSimulation();
    if (!sim) return 0;
    using adnet::AdKind;
    using adnet::Net;
    return 1 + std::max(sim->plan().latency(Net::A, AdKind::Rewarded), sim->plan().latency(Net::B, AdKind::Rewarded));
}

HeaderMenuController* Navigator(CampaignHands& hands) {
    engine::GameObject* root = hands.game().engine().scenes().findPath(MenuPath(""));
    return root ? root->getComponent<HeaderMenuController>() : nullptr;
}

bool MenuSettled(CampaignHands& hands) {
    HeaderMenuController* nav = Navigator(hands);
    return nav && !nav->isMenuTrasiction;
}

}  // namespace

std::string MenuPath(const std::string& panel) { return panel.empty() ? "Canvas/MenuRoot" : "Canvas/MenuRoot/" + panel; }

void WaitForMenu(CampaignHands& hands) {
    engine::SceneManager& scenes = hands.game().engine().scenes();
    const int menu = static_cast<int>(GameContants::SceneNames::MainMenu);
    hands.Until([&] { return !scenes.loading() && scenes.activeIndex() == menu && MenuSettled(hands); }, kSceneSeconds,
                "main menu");
}

bool PanelUp(CampaignHands& hands, const std::string& panel) {
    return hands.Shown(MenuPath(panel)) && MenuSettled(hands);
}

void ToMainMenu(CampaignHands& hands) {
    // Back on the main menu itself would open the exit panel: look first.
    for (int i = 0; i < kMostBacks; ++i) {
        if (PanelUp(hands, "MainMenu")) return;
        hands.Back();
        hands.Frame();  // the key goes down in this frame
        hands.Until([&] { return MenuSettled(hands); }, kPanelSeconds, "panel after the back key");
    }
    throw CampaignStuck("the back key did not bring the main menu in " + std::to_string(kMostBacks) + " presses");
}

void OpenPanel(CampaignHands& hands, const std::string& button, const std::string& panel) {
    hands.Press(MenuPath(button));
    hands.Until([&] { return PanelUp(hands, panel); }, kPanelSeconds, panel + " panel");
}

void ChooseDifficulty(CampaignHands& hands, Difficulty difficulty) {
    ToMainMenu(hands);
    OpenPanel(hands, "MainMenu/SettingsButton", "SettingMenu");
    hands.Slide(MenuPath("SettingMenu/DifficultySlider"), static_cast<float>(difficulty));
    // Leaving the panel saves the settings and applies the difficulty.
    ToMainMenu(hands);
    if (session().currentGPMOde != difficulty)
        throw CampaignStuck(std::string("the settings panel did not take the difficulty ") + DifficultyWord(difficulty));
}

void LetAdPass(CampaignHands& hands) {
    const double comes = AdComesSeconds();
    for (double waited = 0; !AdOwnsInput() && waited < comes; waited += GameApp::kHeadlessFrameSeconds) hands.Frame();
    if (!AdOwnsInput()) return;  // none came: no network had one, as a player sees
    hands.WaitOutAd();
    hands.Wait(0.5);  // its reward comes in a frame or two
}

}  // namespace app::campaign
