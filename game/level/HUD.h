#pragma once
// The gameplay scene's interface, in story levels and duels alike: the on-screen
// controls, five dialogs over a shared backdrop, the kill display, the timer,
// the slide-out panel of extra buttons and the buttons that leave a level. Its
// object is tagged "PlayerUI". What the level comes to (the kills and items
// counted, the one result, the payment) is its LevelSession's
// (LevelSession.h); the HUD shows it.
//
// - Every dialog comes up through one timed sequence: the controls go at once,
//   the scene plays on in slow motion (time scale 0.01) for 0.05 game seconds,
//   which is 5 real seconds, then the dialog shows at time scale 1 (0.001 for
//   the pause dialog, so the scene crawls while paused). The pause, failed and
//   complete dialogs also advance the interstitial ad rotation. A dialog asked
//   for while the app is in the background (its pause) shows at once, with no
//   lead-in and no interstitial: no one is there to see them.
// - A level has one result: a complete or failed request opens its dialog only
//   when the session takes it as the result; a later one only logs a line, so a
//   level never pays twice, pays after the fighter fell, or shows "failed" after
//   paying. Pausing is not a result. Once the result has come it owns the
//   screen: no objective or pause dialog opens over it (not even one asked for
//   before it, whose lead-in was still under way), and neither the objective's
//   play, the pause's resume nor the end of a duel's count-down starts play
//   again, so the result's dialog, with its way back to the menu, stays.
// - The complete dialog shows what the session paid: the level bonus, the time
//   bonus and their total (LevelReward.h).
// - Leaving (restart, home, next) removes the controls, the birds and the
//   fighter and goes through the loading scene.
// - The fighter (mPlayer), the birds and the kit's lock-on marker
//   ("lockOnSprite(Clone)") may be missing; whatever touches them skips them.
#include <initializer_list>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Text.h"
#include "game/level/Dialogs.h"
#include "game/level/LevelSession.h"

namespace engine {
class Operations;
}

namespace kit {
class ThirdPersonCamera;
}

class HUD : public engine::Component {
    BK_COMPONENT(HUD)
public:
    // Slow motion before a dialog shows, and the crawl while paused.
    static constexpr float kLeadInTimeScale = 0.01f;
    static constexpr float kLeadInGameSeconds = 0.05f;
    static constexpr float kPausedTimeScale = 0.001f;

    // Set in the scene.
    engine::ObjectRef dialogPanel;
    engine::ObjectRef levelCompleteDialog;
    engine::ObjectRef levelFailedDialog;
    engine::ObjectRef levelPausedDialog;
    engine::ObjectRef levelObjectiveDialog;
    engine::ObjectRef rateUSDialog;
    engine::ObjectRef timer;          // carries the TimeController
    engine::ObjectRef extraBtnPanel;  // its animator has the bool "isComeOutside"
    engine::ObjectRef deathCounter;   // its first child holds the text
    engine::SceneRef<engine::Text> objectiveTxt;
    engine::SceneRef<engine::Text> levelBonusTxt;
    engine::SceneRef<engine::Text> timeBonusTxt;
    engine::SceneRef<engine::Text> totalTxt;
    engine::SceneRef<LevelSession> levelSession;  // what this load of the level comes to
    std::vector<engine::ObjectRef> userControls;
    // Set by the scene set-up and the birds.
    engine::ObjectRef mPlayer;
    engine::SceneRef<kit::ThirdPersonCamera> mCamera;  // the fighter's: the camera button locks it
    engine::ObjectRef mBirds;
    bool isOpenPanelStatus = false;

    // Requests: each puts the game in Pause and starts the dialog sequence. The
    // delay does not change the timing; the sequence's own waits apply.
    void showLevelObjectiveDialogWithDelay(float delay);
    void showLevelPausedDialogWithDelay(float delay);
    void showLevelFailedDialogWithDelay(float delay);
    void showLevelCompleteDialogWithDelay(float delay);
    void showLevelRateUsDialogWithDelay(float delay);

    // The buttons.
    void HideObjectiveDialog();  // starts play
    void gameResumed();
    void gameRestart();
    void showHomeScreen();
    void showNextLevel();
    void CloseCurrentDialog(engine::GameObject* currentDialog);
    void CloseCurrentDialog(int pDialogID);  // a button names its dialog by Dialogs id
    void RateUs(engine::GameObject* currentDialog);
    void RateUs(int pDialogID);
    void ToggleCameraState();
    void ShowHideExtraButtonsPanel(bool isComeOutside);
    void ShowHideExtraButtonsPanel();

    // The rest.
    void showDeathCounter(int pKilledEnemies);
    void HideAndShowUserControls(bool isState);
    void showLevelObjectiveDialog();
    void showLevelPausedDialog();
    void showLevelFailedDialog();
    void showLevelCompleteDialog();  // the result: the session pays, the texts show it
    void showLevelRateUsDialog();
    void DestroyExtraAssets();

    // Duels.
    void PlayInDungeonMode();

    // What this load of the scene came to: nothing yet, or its one result.
    using LevelResult = LevelSession::LevelResult;
    LevelResult levelResult() const;
    engine::GameObject* DialogObject(Dialogs id) const;

    void onCreate() override;
    void onFirstUpdate() override;

    static void RegisterOperations(engine::Operations& ops);

private:
    void RequestDialog(float delay, Dialogs id);
    bool ClaimResult(LevelResult result, const char* request);
    void ListenToLevel();
    // True (with a log line) when a result has come, so `what` is not done.
    bool ResultStands(const char* what) const;
    engine::Routine showDialogWithDelay(float delay, Dialogs ID);
    void HideDialogs(std::initializer_list<Dialogs> ids);
    void EnterGamePlay();
    static void SetActiveObject(const engine::ObjectRef& ref, bool active);
    int TimeRemaining() const;
};
