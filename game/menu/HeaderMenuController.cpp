/*
 * Runs the main menu: which panel is open, its title, the back key, the coin total, the portrait,
 * toasts and the ad buttons. Panel changes go through ChangeMenuTitle, which settles the states,
 * starts the title typing and leaves the actual swap to SwitchPanel. The back key rewrites the
 * states first and then takes the same path, marked by isBackKeyPressed. Timed effects are
 * routines on this component, so stopAllRoutines reaches all of them.
 */
#include "game/menu/HeaderMenuController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/menu/MenuPanelExit.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"
#include "game/state/ProfileLoad.h"

namespace {

using State = HeaderMenuController::_MenuState;

// The panels that hold 3D models or unsaved settings and must put them away
// when the player leaves them.
bool PanelNeedsPuttingAway(int state) {
    // The last test relies on the enum keeping the states from _simple_sword_menu to _defence_menu
    // next to each other.
    return state == static_cast<int>(State::_player_menu) || state == static_cast<int>(State::_setting_menu) ||
           (state >= static_cast<int>(State::_simple_sword_menu) && state <= static_cast<int>(State::_defence_menu));
}

void SetMenuClosing(engine::GameObject& panel, bool closing) {
    if (auto* animator = panel.getComponent<engine::Animator>()) animator->setBool("isMenuClosing", closing);
}

}  // namespace

engine::GameObject* HeaderMenuController::Panel(int state) const {
    // The state number is also the child index, so the order of the panels in the scene must match
    // the enum.
    if (state < 0) return nullptr;
    return gameObject().childOrNull(static_cast<size_t>(state));
}

void HeaderMenuController::onCreate() {
    // Set before any routine starts, because a scale left at another value by a level would
    // stretch or stall waits in game time.
    engine::time().setTimeScale(1);
    if (engine::GameObject* panel = Panel(static_cast<int>(myMenuState))) panel->setActive(true);

    ProfileLoadHooks hooks;
    hooks.showProfilePicture = [this](int player) { ChangedPlayerProfilePic(player); };
    hooks.adsAlreadyRemoved = [this] {
        // Ads were removed in an earlier run: the buttons go away entirely.
        for (auto& btn : removeAdsBtns)
            if (engine::GameObject* o = btn.get()) o->setActive(false);
        // The manager may be absent, in which case only the buttons change.
        if (AdsManager* ads = AdsManager::Instance()) {
            ads->isAdsRemoved = true;
            ads->HideAllTypeOfBannerAds();
        }
    };
    hooks.loadSoundSettings = [] {
        if (SoundManager* sound = SoundManager::Instance()) sound->InitilializedStates();
    };
    // When this returns false, the portrait is set here instead of through the hook.
    if (!RunOneTimeProfileLoad(hooks)) {
        ChangedPlayerProfilePic(session().currentPlayer);
        if (session().isLevelSelectionMenu) {
            // Back from a level with "next": straight to where the next one is picked.
            session().isLevelSelectionMenu = false;
            // The call writes isDungeonModeActivated again, to the same value that chose the
            // panel.
            ChangeMenuTitle(session().isDungeonModeActivated ? static_cast<int>(State::_dungeon_menu)
                                                      : static_cast<int>(State::_level_menu));
        }
    }

    // Entering the menu selects the newest unlocked level, whichever one was played last.
    session().currentLevel = session().UnlockedLevel;
    UpdateCoins();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(Music::MainMenu);
    startRoutine(PortraitEffect());
    if (AdsManager* ads = AdsManager::Instance()) ads->HideAllTypeOfBannerAds();
}

void HeaderMenuController::onUpdate() {
    if (engine::input().getKeyDown("Escape")) BackKeyPressed();
}

void HeaderMenuController::ChangeMenuTitle(int pCurrentMenuID) {
    // Requests made while a switch is under way are dropped, not queued.
    if (isMenuTrasiction) return;
    isMenuTrasiction = true;
    PlayGameSound(Sound::Button);

    // A negative id has no title; it falls through to the main menu below.
    if (pCurrentMenuID >= 0 && pCurrentMenuID < static_cast<int>(menuNames.size())) {
        // Stops a title still being typed, so two routines never add letters to the same text. It
        // has to come before SwitchPanel is started below, which it would otherwise cancel.
        stopAllRoutines();
        startRoutine(TypeTitle(menuNames[static_cast<size_t>(pCurrentMenuID)]));
    }
    if (auto* img = backBtnImg.get()) img->sprite = backBtnSprites[1];

    // The back key has already stored the panel being left, so its value is kept and the flag used
    // up. On a normal change the current panel becomes the previous one.
    if (isBackKeyPressed) isBackKeyPressed = false;
    else myPreviousMenuState = myMenuState;

    if (pCurrentMenuID == static_cast<int>(State::_level_menu)) {
        myMenuState = State::_level_menu;
        // Opening the level or the dungeon menu is what chooses the mode; other panels leave it as
        // it was.
        session().isDungeonModeActivated = false;
    } else if (pCurrentMenuID == static_cast<int>(State::_dungeon_menu)) {
        myMenuState = State::_dungeon_menu;
        session().isDungeonModeActivated = true;
    } else if (pCurrentMenuID == static_cast<int>(State::_header) ||
               (pCurrentMenuID >= static_cast<int>(State::_mode_menu) && pCurrentMenuID < kMenuStates)) {
        myMenuState = static_cast<State>(pCurrentMenuID);
    } else {
        // Whatever the tests above do not name ends here, including negative ids and those from
        // kMenuStates up.
        myMenuState = State::_main_menu;
        if (auto* img = backBtnImg.get()) img->sprite = backBtnSprites[0];
    }

    for (auto& animatorRef : animatedHeaderObjects) {
        if (engine::Animator* animator = animatorRef.get()) {
            // Hiding and showing the object starts its animation over.
            animator->gameObject().setActive(false);
            animator->gameObject().setActive(true);
        }
    }
    startRoutine(SwitchPanel());
}

engine::Routine HeaderMenuController::SwitchPanel() {
    // Taken now: the back key may rewrite the state fields while the old panel
    // closes, and the panel to hide is the one that was left.
    const int leaving = static_cast<int>(myPreviousMenuState);
    const int showing = static_cast<int>(myMenuState);

    // Done while the old panel is still active, before its closing animation and the wait.
    if (PanelNeedsPuttingAway(leaving))
        if (engine::GameObject* panel = Panel(leaving))
            panel->visit([](engine::GameObject& o) {
                // Panels take part by having a component that implements MenuPanelExit, at any
                // depth the visit reaches; nothing is registered here.
                for (auto& c : o.components())
                    if (auto* exit = dynamic_cast<MenuPanelExit*>(c.get())) exit->OnMenuPanelLeft();
            });

    if (engine::GameObject* panel = Panel(showing)) {
        // Clears the closing flag the panel may have kept from the last time it was left.
        SetMenuClosing(*panel, false);
        panel->setActive(true);
    }
    // Reopening the same panel skips this part, which would otherwise hide the panel just shown.
    if (showing != leaving) {
        if (engine::GameObject* panel = Panel(leaving)) SetMenuClosing(*panel, true);
        co_await menuDelayTime;
        // Looked up again after the wait instead of keeping a pointer across it.
        if (engine::GameObject* panel = Panel(leaving)) panel->setActive(false);
    }
    isMenuTrasiction = false;
}

engine::Routine HeaderMenuController::TypeTitle(std::string title) {
    if (auto* txt = menuTitleTxt.get()) txt->text.clear();
    for (char letter : title) {
        // The text is fetched for each letter because it may be gone after a wait.
        if (auto* txt = menuTitleTxt.get()) txt->text.push_back(letter);
        PlayGameSound(Sound::LetterTyping);
        co_await letterDelayTime;
    }
    // Sets the full title at the end, whatever the text held by then.
    if (auto* txt = menuTitleTxt.get()) txt->text = title;
    isMenuTrasiction = false;
}

void HeaderMenuController::BackKeyPressed() {
    const int s = static_cast<int>(myMenuState);
    // Tells ChangeMenuTitle not to overwrite the previous state worked out here.
    isBackKeyPressed = true;
    // State 1 is the default target. States 9 to 12 keep it, and so does a state that no branch
    // below covers.
    int target = 1, previous = 1, remember = 1;
    if (s == 1) {
        target = static_cast<int>(State::_exit_menu);
    } else if (s >= 2 && s <= 8) {
        // States 2 to 8 return to where the player came from, while 13 to 16 go back to the weapon
        // menu.
        target = static_cast<int>(myPreviousMenuState);
        previous = remember = s;
    } else if (s >= 9 && s <= 12) {
        previous = remember = s;
    } else if (s >= 13 && s <= 16) {
        target = static_cast<int>(State::_weapon_menu);
        previous = remember = s;
    }
    // For states 1 to 16 this is the panel being left, which SwitchPanel reads as the one to
    // close.
    myPreviousMenuState = static_cast<State>(previous);
    myMenuState = static_cast<State>(target);
    // Going back must not bounce to the panel just left with the back key.
    if (target == static_cast<int>(mySecondLastMenuState)) {
        target = 1;
        mySecondLastMenuState = State::_main_menu;
        myMenuState = State::_main_menu;
    } else {
        mySecondLastMenuState = static_cast<State>(remember);
    }
    ChangeMenuTitle(target);
}

void HeaderMenuController::UpdateCoins() {
    if (auto* txt = totalCoinsTxt.get()) txt->text = std::to_string(session().coinsInHand);
    // The number changes at once; only the animation is delayed.
    startRoutine(CoinEffect());
}

// The animator runs from 5 s to 9.5 s after the update.
engine::Routine HeaderMenuController::CoinEffect() {
    co_await engine::WaitSeconds{5.0f};
    SetCoinAnimator(true);
    co_await engine::WaitSeconds{4.5f};
    SetCoinAnimator(false);
}

void HeaderMenuController::SetCoinAnimator(bool on) {
    if (auto* txt = totalCoinsTxt.get())
        if (auto* animator = txt->gameObject().getComponent<engine::Animator>()) animator->setEnabled(on);
}

void HeaderMenuController::ChangedPlayerProfilePic(int pPlayerID) {
    // An id without a portrait keeps the old picture, but the effect below still plays.
    if (pPlayerID < 0 || pPlayerID >= static_cast<int>(playersProfilePics.size())) {
        engine::logWarning("ChangedPlayerProfilePic: no portrait for fighter " + std::to_string(pPlayerID));
    } else if (auto* img = playerImg.get()) {
        img->sprite = playersProfilePics[static_cast<size_t>(pPlayerID)];
    }
    startRoutine(PortraitEffect());
}

engine::Routine HeaderMenuController::PortraitEffect() {
    SetPortraitAnimator(true);
    co_await engine::WaitSeconds{4.0f};
    SetPortraitAnimator(false);
}

void HeaderMenuController::SetPortraitAnimator(bool on) {
    if (auto* img = playerImg.get())
        if (auto* animator = img->gameObject().getComponent<engine::Animator>()) animator->setEnabled(on);
}

void HeaderMenuController::ShowToast(std::string pText) {
    engine::GameObject* toast = mToast.get();
    if (!toast) return;
    // A toast without a text on its first child is still shown.
    if (engine::GameObject* first = toast->childOrNull(0))
        if (auto* txt = first->getComponent<engine::Text>()) txt->text = std::move(pText);
    // A toast already up starts its time over for the new message.
    if (toast->activeSelf()) toast->setActive(false);
    toast->setActive(true);
}

void HeaderMenuController::ExitFromGame() {
    PlayGameSound(Sound::Button);
    engine::current().quit();
}

void HeaderMenuController::WatchVideoToGetFreeCoins() {
    PlayGameSound(Sound::Button);
    // The string comes back in OnRewardedAdWatched, which compares it, so the two must stay equal.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedAdToUser(*this, "freeCoins");
}

void HeaderMenuController::RemovedAds() {
    auto& store = engine::store();
    // Written and saved before the buttons change, so the purchase is kept even if the game closes
    // right after.
    store.setInt(PrefKey(PlayPrefName::REMOVE_ADS), 1);
    store.save();
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->isAdsRemoved = true;
        ads->HideAllTypeOfBannerAds();
    }
    for (auto& btnRef : removeAdsBtns) {
        engine::GameObject* btn = btnRef.get();
        if (!btn) continue;
        // The animator is stopped before the colour is cleared, so it cannot drive the button's
        // look afterwards. The button stays active but is fully transparent and cannot be pressed.
        if (auto* animator = btn->getComponent<engine::Animator>()) animator->setEnabled(false);
        if (auto* button = btn->getComponent<engine::Button>()) button->interactable = false;
        if (auto* img = btn->getComponent<engine::Image>()) img->color = {0, 0, 0, 0};
    }
}

void HeaderMenuController::OnRewardedAdWatched(std::string_view action) {
    // An action with any other name pays nothing.
    if (action == "freeCoins") AddedFreeCoins();
}

void HeaderMenuController::AddedFreeCoins() {
    int r = engine::random().range(0, 100000);
    // k runs from 0 to 4, so the gift is 100 to 500 coins: r = 73 gives k = 3 and 400 coins.
    int k = r % 5;
    GameContants::AddedCoins(100 * (k + 1));
    // Comes after the award, since the display reads the session's total.
    UpdateCoins();
}

void HeaderMenuController::RegisterOperations(engine::Operations& ops) {
    using H = HeaderMenuController;
    // Scene events and other callers find these by string, so the strings must outlive any
    // renaming of the methods.
    ops.add<&H::ChangeMenuTitle>("ChangeMenuTitle");
    ops.add<&H::BackKeyPressed>("BackKeyPressed");
    ops.add<&H::UpdateCoins>("UpdateCoins");
    ops.add<&H::ShowToast>("ShowToast");
    ops.add<&H::ChangedPlayerProfilePic>("ChangedPlayerProfilePic");
    ops.add<&H::ExitFromGame>("ExitFromGame");
    ops.add<&H::WatchVideoToGetFreeCoins>("WatchVideoToGetFreeCoins");
    ops.add<&H::RemovedAds>("RemovedAds");
    ops.add<&H::AddedFreeCoins>("AddedFreeCoins");
}
