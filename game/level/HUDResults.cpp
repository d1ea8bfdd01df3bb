// The HUD's end of a level: the result of a won level or duel, and leaving.
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/audio/SoundManager.h"
#include "game/level/HUD.h"
#include "game/level/LockOnMarker.h"
#include "game/menu/Loading.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/StoredValues.h"

namespace {

using G = GameContants;

constexpr int kLevelBonusBase = 500;
constexpr int kLevelBonusStep = 50;
constexpr int kLastLevelThatUnlocks = 8;   // clearing the last level unlocks nothing
constexpr int kLastOpponentThatUnlocks = 10;

void Write(const engine::SceneRef<engine::Text>& txt, int value) {
    if (auto* t = txt.get()) t->text = std::to_string(value);
}

// The number a result text shows; nothing when it does not show a whole number.
std::optional<int> Shown(const engine::SceneRef<engine::Text>& txt) {
    auto* t = txt.get();
    if (!t) return std::nullopt;
    const std::string& s = t->text;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

void Destroy(const engine::ObjectRef& ref) {
    if (engine::GameObject* o = ref.get(); o && !o->isDestroyed()) engine::destroy(*o);
}

}  // namespace

void HUD::showLevelCompleteDialog() {
    PlayGameSound(2);
    DestroyExtraAssets();
    HideDialogs({Dialogs::Paused, Dialogs::Failed, Dialogs::Objective, Dialogs::RateUs});

    int index = 0;  // the level, or in a duel the ladder position
    if (!G::isDungeonModeActivated) {
        index = G::currentLevel;
        // Only the first clear of the newest level earns the time bonus.
        if (G::currentLevel >= G::UnlockedLevel && G::currentLevel <= kLastLevelThatUnlocks) {
            G::UnlockedLevel += 1;
            engine::store().setInt(PrefKey(PlayPrefName::UNLOCK_LEVEL), G::UnlockedLevel);
            Write(timeBonusTxt, TimeRemaining() * (G::currentLevel + 1));
        }
    } else {
        index = G::currentOpponentPlayer;
        if (G::currentOpponentPlayer <= kLastOpponentThatUnlocks) {
            UnlockedNextOpponentPlayer();
            Write(timeBonusTxt, TimeRemaining() * (G::currentOpponentPlayer + 1));
        }
    }
    Write(levelBonusTxt, kLevelBonusBase + kLevelBonusStep * index);

    std::optional<int> levelBonus = Shown(levelBonusTxt), timeBonus = Shown(timeBonusTxt);
    if (!levelBonus || !timeBonus) {
        engine::log("HUD: the level or time bonus text does not show a whole number; no coins are paid");
        return;
    }
    const int total = *levelBonus + *timeBonus;
    Write(totalTxt, total);
    G::AddedCoins(Shown(totalTxt).value_or(total));  // also saves the unlock above

    SetActiveObject(levelCompleteDialog, true);
    if (G::currentLevel >= 1 && G::currentLevel % 2 == 0 &&
        !ReadStoredFlag(PlayPrefName::RATE_US, 0, FlagReading::NonZeroIsSet))
        showLevelRateUsDialog();
    HideLockOnMarker();
}

void HUD::DestroyExtraAssets() {
    for (auto& control : userControls) Destroy(control);
    Destroy(mBirds);
    Destroy(mPlayer);
}

// ---- Leaving ----
// None of them resets the time scale: the next scene starts it at 1.

void HUD::gameRestart() {
    PlayGameSound(0);
    DestroyExtraAssets();
    // currentScene still names this scene, so the loading scene brings it back.
    engine::scenes().loadScene(static_cast<int>(G::SceneNames::Loading));
}

void HUD::showHomeScreen() {
    PlayGameSound(0);
    DestroyExtraAssets();
    ChangeSceneThroughLoading(G::SceneNames::MainMenu);
}

void HUD::showNextLevel() {
    PlayGameSound(0);
    DestroyExtraAssets();
    // The menu opens straight on the level menu (or the dungeon menu).
    G::isLevelSelectionMenu = true;
    ChangeSceneThroughLoading(G::SceneNames::MainMenu);
}
