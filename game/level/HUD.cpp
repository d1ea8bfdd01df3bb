/*
 * Shows and hides the gameplay scene's controls, dialogs, kill display and timer, and turns
 * requests into timed dialog sequences. On creation it hooks callbacks into the LevelSession,
 * which report kills and the result that is due. A complete or failed request must first be
 * accepted by the session; objective and pause requests only check that no result stands.
 * RequestDialog then sets the Pause state and starts the showDialogWithDelay routine, which
 * switches the chosen dialog on. The button handlers lead back to play, and the missing scene
 * references they meet are skipped.
 */
#include "game/level/HUD.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Animator.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/level/LockOnMarker.h"
#include "game/level/TimeController.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"
#include "kit/camera/ThirdPersonCamera.h"

namespace {
using G = GameContants;
}  // namespace

// Gives null both for a scene reference that is empty and for an id outside the enumerators, so
// callers check the pointer before using it.
engine::GameObject* HUD::DialogObject(Dialogs id) const {
    switch (id) {
        case Dialogs::Objective: return levelObjectiveDialog.get();
        case Dialogs::Paused: return levelPausedDialog.get();
        case Dialogs::Failed: return levelFailedDialog.get();
        case Dialogs::Complete: return levelCompleteDialog.get();
        case Dialogs::RateUs: return rateUSDialog.get();
    }
    return nullptr;
}

void HUD::SetActiveObject(const engine::ObjectRef& ref, bool active) {
    if (engine::GameObject* o = ref.get()) o->setActive(active);
}

// Callers name the dialogs to hide and leave out the one they are about to show; the backdrop is a
// separate object and is not touched here.
void HUD::HideDialogs(std::initializer_list<Dialogs> ids) {
    for (Dialogs id : ids)
        if (engine::GameObject* dialog = DialogObject(id)) dialog->setActive(false);
}

void HUD::onCreate() {
    // In a story level the controls start visible; in a duel they stay hidden until
    // PlayInDungeonMode shows them.
    HideAndShowUserControls(!session().isDungeonModeActivated);
    ListenToLevel();
}

// The session counts and decides; the HUD shows the kill display and brings
// up the result it asks for.
void HUD::ListenToLevel() {
    LevelSession* level = levelSession.get();
    if (!level) {
        engine::log("HUD: no LevelSession; this level counts nothing and cannot end");
        return;
    }
    // The callbacks are stored in the session, so they hold a reference that must be locked before
    // each use. Once the HUD is gone the lock fails and the callback does nothing, where a
    // captured this would dangle.
    engine::Ref<HUD> me = engine::refOf(*this);
    level->onObjectivesStarted = [me](bool withItems) {
        auto hud = me.lock();
        if (!hud) return;
        // With items the display keeps the scene's text until the first kill.
        if (withItems) SetActiveObject(hud->deathCounter, false);
        else hud->showDeathCounter(hud->levelSession->enemyDiedCounter);
    };
    level->onKillsCounted = [me](int kills) {
        if (auto hud = me.lock()) hud->showDeathCounter(kills);
    };
    // Nothing is claimed here: the two request methods below claim the result themselves, so a
    // result due from the session passes the same gate as one requested by name.
    level->onResultDue = [me](LevelResult result, float delay) {
        auto hud = me.lock();
        if (!hud) return;
        if (result == LevelResult::Complete) hud->showLevelCompleteDialogWithDelay(delay);
        else if (result == LevelResult::Failed) hud->showLevelFailedDialogWithDelay(delay);
    };
}

HUD::LevelResult HUD::levelResult() const {
    // Without a session the answer is None, so ResultStands blocks nothing and play, pause and
    // resume still work.
    const LevelSession* level = levelSession.get();
    return level ? level->result() : LevelResult::None;
}

void HUD::onFirstUpdate() {
    // The scene left behind may have ended in slow motion or paused.
    engine::time().setTimeScale(1);
    PlayGameMusic(Music::GamePlay);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideAllTypeOfBannerAds();
}

// ---- Requests ----

bool HUD::ClaimResult(LevelResult result, const char* request) {
    LevelSession* level = levelSession.get();
    if (!level) {
        engine::log(std::string("HUD: ") + request + " ignored, there is no LevelSession to take it");
        return false;
    }
    // The session decides, and its true answer is what permits the dialog. On a refusal the log
    // names the result already held, not the one asked for.
    if (level->ClaimResult(result)) return true;
    engine::log(std::string("HUD: ") + request + " ignored, the level is already " + ResultName(level->result()));
    return false;
}

// Only asks and never claims, so it can be called repeatedly, as the dialog sequence does after
// its lead-in.
bool HUD::ResultStands(const char* what) const {
    const LevelResult result = levelResult();
    if (result == LevelResult::None) return false;
    engine::log(std::string("HUD: ") + what + " ignored, the level is already " + ResultName(result));
    return true;
}

void HUD::RequestDialog(float delay, Dialogs id) {
    // The state changes at once, before the routine's lead-in, so whatever reads currentGameState
    // sees Pause while the scene is still in slow motion.
    session().currentGameState = static_cast<int>(G::GameStates::Pause);
    startRoutine(showDialogWithDelay(delay, id));
}

void HUD::showLevelObjectiveDialogWithDelay(float delay) {
    if (ResultStands("the objective dialog")) return;
    RequestDialog(delay, Dialogs::Objective);
}

void HUD::showLevelPausedDialogWithDelay(float delay) {
    // Checked before the sound, so a refused pause makes no click and leaves the game state as it
    // was.
    if (ResultStands("the pause dialog")) return;
    PlayGameSound(Sound::Button);
    RequestDialog(delay, Dialogs::Paused);
}

void HUD::showLevelFailedDialogWithDelay(float delay) {
    // The claim comes before the lead-in, not after it. From this moment ResultStands is true, so
    // a pause or a second result requested during the slow motion is turned away.
    if (ClaimResult(LevelResult::Failed, "level failed")) RequestDialog(delay, Dialogs::Failed);
}

void HUD::showLevelCompleteDialogWithDelay(float delay) {
    if (ClaimResult(LevelResult::Complete, "level complete")) RequestDialog(delay, Dialogs::Complete);
}

// Needs no claim and no check, so this dialog can also be requested after a result has come.
void HUD::showLevelRateUsDialogWithDelay(float delay) { RequestDialog(delay, Dialogs::RateUs); }

// The caller's delay does not change the timing: every dialog has the same lead-in.
engine::Routine HUD::showDialogWithDelay(float /*delay*/, Dialogs ID) {
    const bool advancesAds = ID == Dialogs::Paused || ID == Dialogs::Failed || ID == Dialogs::Complete;
    // Asked for while the app is in the background (its pause): no one sees
    // an ad or a slow motion there, and no game time would pass for it.
    const bool away = engine::current().appPaused();
    // Runs before the first wait, so no control can be pressed during the lead-in.
    HideAndShowUserControls(false);
    if (advancesAds && !away)
        if (AdsManager* ads = AdsManager::Instance()) ads->showInterstitialAdsInCounter();
    if (!away) {
        // The scene plays on in slow motion for a moment before the dialog.
        engine::time().setTimeScale(kLeadInTimeScale);
        co_await engine::WaitSeconds{kLeadInGameSeconds};
    }
    // A result that came during the lead-in has its own dialog, which stays;
    // its sequence sets the time scale.
    if ((ID == Dialogs::Objective || ID == Dialogs::Paused) &&
        ResultStands(ID == Dialogs::Objective ? "the objective dialog" : "the pause dialog"))
        co_return;

    // Ends the slow motion. It stands after the check above because a dropped objective or pause
    // dialog must not speed up the lead-in of the result that replaced it.
    engine::time().setTimeScale(1);
    SetActiveObject(dialogPanel, true);
    switch (ID) {
        case Dialogs::Objective: showLevelObjectiveDialog(); break;
        case Dialogs::Paused:
            // Lowers the scale again after the common reset to 1; gameResumed is what brings it
            // back.
            engine::time().setTimeScale(kPausedTimeScale);
            showLevelPausedDialog();
            break;
        case Dialogs::Failed: showLevelFailedDialog(); break;
        case Dialogs::Complete: showLevelCompleteDialog(); break;
        case Dialogs::RateUs: showLevelRateUsDialog(); break;
    }
    if (!advancesAds) co_return;
    // The kit may bring the marker back as the dialog opens; this puts it away
    // again, even when the player has resumed in the meantime.
    co_await engine::WaitSeconds{1.0f};
    SetLockOnMarkerImage(false);
}

// ---- Dialog contents ----

void HUD::showLevelObjectiveDialog() {
    PlayGameMusic(Music::GamePlay);
    HideDialogs({Dialogs::Failed, Dialogs::Complete, Dialogs::Paused, Dialogs::RateUs});
    if (auto* txt = objectiveTxt.get()) {
        // Valid levels run from 0 to Total_Levels - 1. Outside that range the table is not read,
        // the old text stays and the dialog still opens.
        if (session().currentLevel >= 0 && session().currentLevel < G::Total_Levels)
            txt->text = G::objectivesText[static_cast<size_t>(session().currentLevel)];
        else
            engine::log("HUD: no objective for level " + std::to_string(session().currentLevel));
    }
    SetActiveObject(levelObjectiveDialog, true);
}

void HUD::showLevelPausedDialog() {
    HideDialogs({Dialogs::Failed, Dialogs::Complete, Dialogs::Objective, Dialogs::RateUs});
    SetActiveObject(levelPausedDialog, true);
    // Only the pause's counterpart, gameResumed, turns the marker image on again.
    SetLockOnMarkerImage(false);
}

void HUD::showLevelFailedDialog() {
    PlayGameSound(Sound::LevelFail);
    HideDialogs({Dialogs::Paused, Dialogs::Complete, Dialogs::Objective, Dialogs::RateUs});
    SetActiveObject(levelFailedDialog, true);
    HideLockOnMarker();
}

// Hides no other dialog, because showLevelCompleteDialog opens it on top of the complete dialog.
void HUD::showLevelRateUsDialog() { SetActiveObject(rateUSDialog, true); }

// ---- Play ----

// Play starts with the dialogs put away and the countdown running, except on
// Easy, which plays without a timer.
void HUD::EnterGamePlay() {
    // Shared by the objective's button and the duel's start. Each caller checks for a standing
    // result and hides the dialogs first, as neither is done here.
    SetActiveObject(dialogPanel, false);
    session().currentGameState = static_cast<int>(G::GameStates::GamePlay);
    if (session().currentGPMOde != G::GamePlayMode::Easy) {
        SetActiveObject(timer, true);
        if (engine::GameObject* t = timer.get())
            if (auto* clock = t->getComponent<TimeController>()) clock->StartTimer();
    } else {
        SetActiveObject(timer, false);
    }
}

void HUD::HideObjectiveDialog() {
    if (ResultStands("play")) return;
    PlayGameSound(Sound::Button);
    HideAndShowUserControls(true);
    HideDialogs({Dialogs::Objective, Dialogs::Paused, Dialogs::Failed, Dialogs::Complete, Dialogs::RateUs});
    EnterGamePlay();
    // EnterGamePlay leaves the kill display alone because a duel hides it, so the story path
    // switches it on here.
    SetActiveObject(deathCounter, true);
}

void HUD::gameResumed() {
    if (ResultStands("resume")) return;
    // Undoes the 0.001 pause scale; without it the scene would go on crawling after the dialog
    // closed.
    engine::time().setTimeScale(1);
    PlayGameSound(Sound::Button);
    HideAndShowUserControls(true);
    session().currentGameState = static_cast<int>(G::GameStates::GamePlay);
    HideDialogs({Dialogs::Paused, Dialogs::Failed, Dialogs::Objective, Dialogs::RateUs, Dialogs::Complete});
    SetActiveObject(dialogPanel, false);
    SetLockOnMarkerImage(true);
    // Calls StartAgainTimer, not the StartTimer used when play begins. Easy is left out because
    // EnterGamePlay never started a countdown there.
    if (session().currentGPMOde != G::GamePlayMode::Easy)
        if (engine::GameObject* t = timer.get())
            if (auto* clock = t->getComponent<TimeController>()) clock->StartAgainTimer();
}

// Read when a win is paid. The fallback of 0 makes the time bonus 0, since the bonus multiplies
// these seconds, but the level bonus is still paid.
int HUD::TimeRemaining() const {
    if (engine::GameObject* t = timer.get())
        if (auto* clock = t->getComponent<TimeController>()) return clock->timeRemaining;
    engine::log("HUD: no TimeController on the timer; the time bonus counts 0 seconds");
    return 0;
}

// ---- Small operations ----

void HUD::showDeathCounter(int pKilledEnemies) {
    // The text sits on the display's first child; if the display, the child or its text is
    // missing, nothing is written.
    engine::GameObject* counter = deathCounter.get();
    engine::GameObject* label = counter ? counter->childOrNull(0) : nullptr;
    auto* txt = label ? label->getComponent<engine::Text>() : nullptr;
    if (!txt) return;
    int level = session().currentLevel;
    // The range check guards the table index. With 3 kills and 5 required the text is "3/5"; for a
    // level outside the table it is "3/0".
    int required = level >= 0 && level < G::Total_Levels ? G::Enemy_Death_Required_Counter[static_cast<size_t>(level)] : 0;
    txt->text = std::to_string(pKilledEnemies) + "/" + std::to_string(required);
}

void HUD::HideAndShowUserControls(bool isState) {
    for (auto& control : userControls) SetActiveObject(control, isState);
}

// Hides just the one dialog. The backdrop, time scale and game state stay as they are, so this
// alone does not resume play.
void HUD::CloseCurrentDialog(engine::GameObject* currentDialog) {
    PlayGameSound(Sound::Button);
    if (currentDialog) currentDialog->setActive(false);
}

void HUD::CloseCurrentDialog(int pDialogID) {
    // The id comes from outside as a plain number, so it is checked before the cast. The upper
    // bound relies on RateUs being the last dialog id; one added after it would be refused.
    if (pDialogID < 0 || pDialogID > static_cast<int>(Dialogs::RateUs)) {
        engine::log("HUD.CloseCurrentDialog: no dialog " + std::to_string(pDialogID));
        return;
    }
    CloseCurrentDialog(DialogObject(static_cast<Dialogs>(pDialogID)));
}

void HUD::RateUs(engine::GameObject* currentDialog) {
    PlayGameSound(Sound::Button);
    CloseCurrentDialog(currentDialog);
    auto& store = engine::store();
    // Once this is set, showLevelCompleteDialog stops offering the rating dialog.
    store.setInt(PrefKey(PlayPrefName::RATE_US), 1);
    store.save();
    // The rating counts whether or not the store page opens.
    engine::openLink(G::RateUS());
}

void HUD::RateUs(int pDialogID) {
    // A bad id returns before anything is stored, so it does not count as a rating.
    if (pDialogID < 0 || pDialogID > static_cast<int>(Dialogs::RateUs)) {
        engine::log("HUD.RateUs: no dialog " + std::to_string(pDialogID));
        return;
    }
    RateUs(DialogObject(static_cast<Dialogs>(pDialogID)));
}

void HUD::ToggleCameraState() {
    PlayGameSound(Sound::Button);
    // The session's flag is flipped first and the camera copies it, so the two agree afterwards
    // and the choice is kept even when no camera is set.
    session().isGPCameraFixed = !session().isGPCameraFixed;
    // The flag also carries over into later levels (FighterCamera::SmoothFollowActivated).
    if (kit::ThirdPersonCamera* camera = mCamera.get()) camera->lockCamera = session().isGPCameraFixed;
}

void HUD::ShowHideExtraButtonsPanel(bool isComeOutside) {
    if (engine::GameObject* panel = extraBtnPanel.get())
        if (auto* animator = panel->getComponent<engine::Animator>()) animator->setBool("isComeOutside", isComeOutside);
    // Recorded even when the panel or its animator is missing; the overload without arguments
    // negates this value to toggle.
    isOpenPanelStatus = isComeOutside;
}

void HUD::ShowHideExtraButtonsPanel() { ShowHideExtraButtonsPanel(!isOpenPanelStatus); }

// What buttons, other screens' events and the driver call. The dialog steps,
// the result and the duel steps are the HUD's own and are not exposed.
void HUD::RegisterOperations(engine::Operations& ops) {
    ops.add<&HUD::showLevelObjectiveDialogWithDelay>("showLevelObjectiveDialogWithDelay");
    ops.add<&HUD::showLevelPausedDialogWithDelay>("showLevelPausedDialogWithDelay");
    ops.add<&HUD::showLevelFailedDialogWithDelay>("showLevelFailedDialogWithDelay");
    ops.add<&HUD::showLevelCompleteDialogWithDelay>("showLevelCompleteDialogWithDelay");
    ops.add<&HUD::showLevelRateUsDialogWithDelay>("showLevelRateUsDialogWithDelay");
    ops.add<&HUD::HideObjectiveDialog>("HideObjectiveDialog");
    ops.add<&HUD::gameResumed>("gameResumed");
    ops.add<&HUD::gameRestart>("gameRestart");
    ops.add<&HUD::showHomeScreen>("showHomeScreen");
    ops.add<&HUD::showNextLevel>("showNextLevel");
    // The cast picks the int overload, since the bare name is ambiguous; the overload taking an
    // object pointer is not registered.
    ops.add<static_cast<void (HUD::*)(int)>(&HUD::CloseCurrentDialog)>("CloseCurrentDialog");
    ops.add<static_cast<void (HUD::*)(int)>(&HUD::RateUs)>("RateUs");
    ops.add<&HUD::ToggleCameraState>("ToggleCameraState");
    ops.add<static_cast<void (HUD::*)()>(&HUD::ShowHideExtraButtonsPanel)>("ShowHideExtraButtonsPanel");
}
