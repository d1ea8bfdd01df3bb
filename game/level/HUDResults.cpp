// The HUD's end of a level: the result of a won level or duel, and leaving.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/audio/SoundManager.h"
#include "game/level/HUD.h"
#include "game/level/LockOnMarker.h"
#include "game/menu/Loading.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"
#include "game/state/StoredValues.h"

namespace {

using G = GameContants;

void Write(const engine::SceneRef<engine::Text>& txt, int value) {
    if (auto* t = txt.get()) t->text = std::to_string(value);
}

void Destroy(const engine::ObjectRef& ref) {
    if (engine::GameObject* o = ref.get(); o && !o->isDestroyed()) engine::destroy(*o);
}

}  // namespace

void HUD::showLevelCompleteDialog() {
    PlayGameSound(Sound::LevelComplete);
    DestroyExtraAssets();
    HideDialogs({Dialogs::Paused, Dialogs::Failed, Dialogs::Objective, Dialogs::RateUs});

    LevelSession* level = levelSession.get();
    if (!level) {
        engine::log("HUD: no LevelSession; the win pays nothing");
        return;
    }
    const Reward paid = level->PayReward(TimeRemaining());
    Write(levelBonusTxt, paid.levelBonus);
    Write(timeBonusTxt, paid.timeBonus);
    Write(totalTxt, paid.total);

    SetActiveObject(levelCompleteDialog, true);
    if (session().currentLevel >= 1 && session().currentLevel % 2 == 0 &&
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
    PlayGameSound(Sound::Button);
    DestroyExtraAssets();
    // currentScene still names this scene, so the loading scene brings it back.
    engine::scenes().loadScene(static_cast<int>(G::SceneNames::Loading));
}

void HUD::showHomeScreen() {
    PlayGameSound(Sound::Button);
    DestroyExtraAssets();
    ChangeSceneThroughLoading(G::SceneNames::MainMenu);
}

void HUD::showNextLevel() {
    PlayGameSound(Sound::Button);
    DestroyExtraAssets();
    // The menu opens straight on the level menu (or the dungeon menu).
    session().isLevelSelectionMenu = true;
    ChangeSceneThroughLoading(G::SceneNames::MainMenu);
}
