#pragma once
// The menu navigator on the main-menu root. The root's children are the panels,
// child i being the panel of _MenuState i. It shows one panel at a time, types
// each title into the header, picks the panel the back key returns to, and owns
// the coin counter, the portrait, the toast, exit, remove-ads and free coins.
// It also runs the one-time profile load when the root is first made in a run.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedAdClient.h"

namespace engine {
class Operations;
}

class HeaderMenuController : public engine::Component, public RewardedAdClient {
    BK_COMPONENT(HeaderMenuController)
public:
    enum class _MenuState : int {
        _header = 0,
        _main_menu = 1,
        _mode_menu = 2,
        _level_menu = 3,
        _dungeon_menu = 4,
        _weapon_menu = 5,
        _player_menu = 6,
        _store_menu = 7,
        _special_offer_menu = 8,
        _setting_menu = 9,
        _rating_menu = 10,
        _exit_menu = 11,
        _free_spin = 12,
        _simple_sword_menu = 13,
        _katana_sword_menu = 14,
        _shuriken_menu = 15,
        _defence_menu = 16,
    };
    static constexpr int kMenuStates = 17;

    _MenuState myMenuState = _MenuState::_main_menu;
    _MenuState myPreviousMenuState = _MenuState::_main_menu;
    _MenuState mySecondLastMenuState = _MenuState::_main_menu;
    // Set in the scene.
    std::vector<engine::SceneRef<engine::Animator>> animatedHeaderObjects;
    engine::SceneRef<engine::Text> menuTitleTxt;
    engine::SceneRef<engine::Text> totalCoinsTxt;  // its object carries the coin effect's animator
    engine::SceneRef<engine::Image> backBtnImg;
    engine::SceneRef<engine::Image> playerImg;     // its object carries the portrait effect's animator
    std::array<std::string, 2> backBtnSprites;     // 0 on the main menu, 1 elsewhere
    std::array<std::string, 11> playersProfilePics;
    engine::ObjectRef mToast;                      // its first child carries the toast's text
    std::vector<engine::ObjectRef> removeAdsBtns;
    std::array<std::string, kMenuStates> menuNames = {
        "Header", "Main Menu", "Mode", "Level", "Dungeon", "Weapon", "Player", "Store", "Special Offer",
        "Setting", "RateUs", "ExitGame", "FreeSpin", "Simple Sword", "Katana Sword", "Shuriken", "Defence"};
    // The name is kept as the menus know it.
    bool isMenuTrasiction = false;
    engine::WaitSeconds letterDelayTime{0.125f};
    engine::WaitSeconds menuDelayTime{0.25f};
    bool isBackKeyPressed = false;

    void ChangeMenuTitle(int pCurrentMenuID);
    void BackKeyPressed();
    void UpdateCoins();
    void ShowToast(std::string pText);
    void ChangedPlayerProfilePic(int pPlayerID);
    void ExitFromGame();
    void WatchVideoToGetFreeCoins();
    void RemovedAds();
    void AddedFreeCoins();
    // "freeCoins" pays them; the header asks for nothing else.
    void OnRewardedAdWatched(std::string_view action) override;

    void onCreate() override;
    void onUpdate() override;  // the back key

    static void RegisterOperations(engine::Operations& ops);

private:
    engine::GameObject* Panel(int state) const;  // child `state` of the menu root, or null
    engine::Routine SwitchPanel();
    engine::Routine TypeTitle(std::string title);
    engine::Routine CoinEffect();
    engine::Routine PortraitEffect();
    void SetCoinAnimator(bool on);
    void SetPortraitAnimator(bool on);
};
