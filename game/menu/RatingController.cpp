/*
 * Handles a star press: hides the linked rate-us button, stores the rating and opens the store
 * page if it is high enough, then closes its own panel.
 */
#include "game/menu/RatingController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "game/audio/SoundManager.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"

void RatingController::onFirstUpdate() { PlayGameSound(Sound::Button); }

void RatingController::RateUs(int pStar) {
    PlayGameSound(Sound::Button);
    if (engine::GameObject* btn = rateUsBtn.get()) btn->setActive(false);
    // Four stars save the flag before the link takes the player out of the game; three store
    // nothing.
    if (pStar >= 4) {
        auto& store = engine::store();
        store.setInt(PrefKey(PlayPrefName::RATE_US), 1);
        store.save();
        engine::openLink(GameContants::RateUS());
    }
    gameObject().setActive(false);
}

void RatingController::RegisterOperations(engine::Operations& ops) {
    ops.add<&RatingController::RateUs>("RateUs");
}
