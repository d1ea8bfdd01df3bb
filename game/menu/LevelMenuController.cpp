/*
 * Opens the level buttons up to session().UnlockedLevel and starts the level the player picks.
 * Creation and a full unlock both draw through ShowUnlockedLevels, which opens buttons but never
 * closes one again. onShown carries out the full unlock when the session's flag is set and the
 * unlock-all button is still up. A pick leaves its index in the session and then goes through the
 * loading scene.
 */
#include "game/menu/LevelMenuController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/menu/Loading.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"

namespace {

void SetAnimator(engine::GameObject& o, bool on) {
    if (auto* animator = o.getComponent<engine::Animator>()) animator->setEnabled(on);
}

void SetChildImage(engine::GameObject& button, size_t child, bool on) {
    if (engine::GameObject* c = button.childOrNull(child))
        if (auto* img = c->getComponent<engine::Image>()) img->setEnabled(on);
}

}  // namespace

void LevelMenuController::onCreate() { ShowUnlockedLevels(); }

void LevelMenuController::onShown() {
    engine::GameObject* btn = unlockAllLevelsBtn.get();
    // The button being up marks the unlock as not yet done here. UnlockAllLevels hides it, so
    // later showings skip the store write.
    if (session().isAllGameUnlocked && btn && btn->activeSelf()) UnlockAllLevels();
}

// Opens children 0 to UnlockedLevel with their animators off, then turns the animator of the last
// one back on. With UnlockedLevel 3, children 0 to 3 become playable and only child 3 is animated.
void LevelMenuController::ShowUnlockedLevels() {
    const int unlocked = session().UnlockedLevel;
    if (engine::GameObject* container = levels.get()) {
        // The levels above stay as the scene made them: locked, button off.
        for (int i = 0; i <= unlocked; ++i) {
            engine::GameObject* level = container->childOrNull(static_cast<size_t>(i));
            // The scene may hold fewer buttons than the unlocked level asks for.
            if (!level) break;
            SetAnimator(*level, false);
            if (auto* button = level->getComponent<engine::Button>()) {
                button->setEnabled(true);
                button->interactable = true;
            }
            SetChildImage(*level, 2, false);
            SetChildImage(*level, 3, false);
            if (engine::GameObject* lock = level->childOrNull(4)) lock->setActive(false);
        }
        // A negative level would turn into a huge index in the size_t cast.
        if (unlocked >= 0)
            if (engine::GameObject* newest = container->childOrNull(static_cast<size_t>(unlocked)))
                SetAnimator(*newest, true);
    }
    // Index 9 is the last of the ten buttons, so at 9 nothing is left to unlock; at 8 one level is
    // still closed.
    if (unlocked > 8)
        if (engine::GameObject* btn = unlockAllLevelsBtn.get()) btn->setActive(false);
}

void LevelMenuController::UnlockAllLevels() {
    auto& store = engine::store();
    store.setInt(PrefKey(PlayPrefName::UNLOCK_LEVEL), 9);
    store.save();
    // ShowUnlockedLevels reads the session and not the store, so this must be set before the
    // redraw.
    session().UnlockedLevel = 9;
    session().currentLevel = 9;
    ShowUnlockedLevels();
}

void LevelMenuController::PlaySelectedLevel(int pLvl) {
    // Refused before the click and the session write, so a bad index leaves currentLevel as it
    // was.
    if (pLvl < 0 || pLvl >= GameContants::Total_Levels) {
        // The gameplay scene has no such level to build.
        engine::logWarning("PlaySelectedLevel: no level " + std::to_string(pLvl));
        return;
    }
    PlayGameSound(Sound::Button);
    session().currentLevel = pLvl;
    ChangeSceneThroughLoading(GameContants::SceneNames::GamePlay);
}

void LevelMenuController::RegisterOperations(engine::Operations& ops) {
    ops.add<&LevelMenuController::PlaySelectedLevel>("PlaySelectedLevel");
    ops.add<&LevelMenuController::UnlockAllLevels>("UnlockAllLevels");
}
