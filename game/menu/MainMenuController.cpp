/*
 * Hides the rate-us buttons at creation if the stored RATE_US flag is set, and opens two outside
 * links from button presses.
 */
#include "game/menu/MainMenuController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "game/audio/SoundManager.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/StoredValues.h"

void MainMenuController::onCreate() {
    // The default of 0 keeps the buttons for a player with no stored flag. A rating stored after
    // this point hides them when the component is next created.
    if (!ReadStoredFlag(PlayPrefName::RATE_US, 0)) return;
    for (auto& btn : rateUsBtns)
        if (engine::GameObject* o = btn.get()) o->setActive(false);
}

void MainMenuController::MoreGames() {
    PlayGameSound(Sound::Button);
    engine::openLink(GameContants::MoreGames());
}

void MainMenuController::PrivacyPolicy() {
    PlayGameSound(Sound::Button);
    engine::openLink(GameContants::PrivacyPolice());
}

void MainMenuController::RegisterOperations(engine::Operations& ops) {
    ops.add<&MainMenuController::MoreGames>("MoreGames");
    ops.add<&MainMenuController::PrivacyPolicy>("PrivacyPolicy");
}
