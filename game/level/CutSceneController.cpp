/*
 * Runs the cut scene as routines on this object. onFirstUpdate starts StartCutScene, which either
 * sets the animator going or asks the HUD for the objective. Each accepted showNextCutSceneText
 * call starts one typing and one hiding routine and moves currentTextID on. SkipCutScene sets
 * isCutSceneSkiped and starts HideCutSceneDialog once more; that flag makes the hiding routine
 * close the whole cut scene and not just the text box.
 */
#include "game/level/CutSceneController.h"

#include <string>

#include "engine/core/AnimatorParameters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiRect.h"
#include "game/audio/SoundManager.h"
#include "game/level/HUD.h"
#include "game/state/PlaySession.h"

namespace {

using G = GameContants;

void SetAnimatorEnabled(engine::GameObject* o, bool on) {
    if (o)
        if (auto* animator = o->getComponent<engine::Animator>()) animator->setEnabled(on);
}

// Guards the arrays that have one entry per level: a current level of -1 or of Total_Levels gives
// false, so it must be asked before indexing.
bool LevelInRange() { return session().currentLevel >= 0 && session().currentLevel < G::Total_Levels; }

}  // namespace

void CutSceneController::onShown() { listing_.join(engine::scenes().registry<CutSceneController>(), *this); }

void CutSceneController::onHidden() { listing_.leave(); }

// Reads the registry that onShown joins and onHidden leaves, so callers need no reference to a
// controller.
bool CutSceneController::Holding() { return !engine::scenes().live<CutSceneController>().empty(); }

void CutSceneController::onFirstUpdate() {
    currentTextID = 0;
    startRoutine(StartCutScene());
}

bool CutSceneController::LevelHasCutScene() const {
    return LevelInRange() && static_cast<bool>(cutScenes[static_cast<size_t>(session().currentLevel)]);
}

engine::Routine CutSceneController::StartCutScene() {
    co_await engine::WaitSeconds{kStartDelaySeconds};
    if (LevelHasCutScene()) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(Music::CutScene);
        if (engine::GameObject* skip = skipBtn.get()) skip->setActive(true);
        HideAndShowOtherControls(false);
        // Whichever kind plays the camera path: the controller only enables it and sets the bool.
        if (auto* animator = gameObject().getComponent<engine::AnimatorParameters>()) {
            animator->setEnabled(true);
            animator->setBool("isLevel" + std::to_string(session().currentLevel), true);
        }
    } else {
        HideAndShowOtherControls(true);
        if (HUD* hud = mHUD.get()) hud->showLevelObjectiveDialogWithDelay(0.01f);
    }
}

void CutSceneController::HideAndShowOtherControls(bool isHiding) {
    // The argument is the visibility the controls get.
    for (auto& control : otherControls)
        if (engine::GameObject* o = control.get()) o->setActive(isHiding);
}

void CutSceneController::showNextCutSceneText(float hideDelay) {
    // With kTextsPerLevel at 4, ids 0 to 3 pass; a fifth call is logged and opens no box.
    if (!LevelInRange() || currentTextID < 0 || currentTextID >= kTextsPerLevel) {
        engine::log("CutSceneController: level " + std::to_string(session().currentLevel) + " has no text " +
                    std::to_string(currentTextID) + "; its cut scene asks for more than " +
                    std::to_string(kTextsPerLevel));
        return;
    }
    std::string text = cutSceneTexts[static_cast<size_t>(session().currentLevel)][static_cast<size_t>(currentTextID)];
    startRoutine(StartTextAnimation(std::move(text)));
    ShowCutSceneDialog(hideDelay);
    ++currentTextID;
}

// Takes the text by value, so the routine owns it across its waits. A 40-letter text shows its
// last letter after about 1 + 39 * 0.05 = 2.95 seconds, so a hideDelay shorter than that puts the
// box away before the typing ends.
engine::Routine CutSceneController::StartTextAnimation(std::string str) {
    if (auto* txt = cutSceneTxt.get()) txt->text.clear();
    co_await engine::WaitSeconds{kTypingStartsAfterSeconds};
    // Typing goes on into a box that was hidden meanwhile; the next text clears it.
    for (char letter : str) {
        PlayGameSound(Sound::LetterTyping);
        if (auto* txt = cutSceneTxt.get()) txt->text.push_back(letter);
        co_await letterDelay;
    }
}

void CutSceneController::ShowCutSceneDialog(float hideDelay) {
    engine::GameObject* box = cutSceneDialog.get();
    SetAnimatorEnabled(box, true);
    if (box) box->setActive(true);
    startRoutine(HideCutSceneDialog(hideDelay));
}

// The box is looked up afresh after each wait, as no pointer taken before a wait is relied on
// afterwards.
engine::Routine CutSceneController::HideCutSceneDialog(float delay) {
    co_await engine::WaitSeconds{delay};
    if (engine::GameObject* box = cutSceneDialog.get()) {
        SetAnimatorEnabled(box, false);
        box->setActive(false);
        // Put away at no size; its animator opens it again to its full size.
        if (auto* rect = box->getComponent<engine::UiRect>()) rect->setSize({0, 0});
    }
    co_await engine::WaitSeconds{0.1f};
    if (engine::GameObject* box = cutSceneDialog.get()) box->setActive(false);
    // Read after both waits, so a text's hiding routine that was already waiting when the skip
    // came may be the one that closes. Whichever gets here first switches the object off and so
    // ends the others.
    if (isCutSceneSkiped) {
        if (HUD* hud = mHUD.get()) hud->showLevelObjectiveDialogWithDelay(0.1f);
        // Ends the cut scene's animation and every routine here, this one too.
        gameObject().setActive(false);
    }
}

void CutSceneController::SkipCutScene() {
    // The skip button and the end of the animation can both ask; one close is enough.
    if (isCutSceneSkiped) return;
    // Set before the hiding routine starts, because that routine reads it about 0.2 seconds later
    // to tell a full close from the end of one text.
    isCutSceneSkiped = true;
    if (engine::GameObject* skip = skipBtn.get()) skip->setActive(false);
    PlayGameSound(Sound::Button);
    SetAnimatorEnabled(cutSceneDialog.get(), false);
    startRoutine(HideCutSceneDialog(0.1f));
}

void CutSceneController::RegisterOperations(engine::Operations& ops) {
    ops.add<&CutSceneController::showNextCutSceneText>("showNextCutSceneText");
    ops.add<&CutSceneController::SkipCutScene>("SkipCutScene");
}
