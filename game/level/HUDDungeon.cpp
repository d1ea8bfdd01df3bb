// The HUD's duel step: the fight begins. (What a won duel unlocks is the
// level session's, LevelSession.h.)
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/level/HUD.h"
#include "game/level/LockOnMarker.h"

void HUD::PlayInDungeonMode() {
    // A duel decided before its count-down ended keeps its result's dialog.
    if (ResultStands("the duel's start")) return;
    // The last control has no use in a duel.
    for (size_t i = 0; i < userControls.size(); ++i)
        SetActiveObject(userControls[i], i + 1 < userControls.size());
    SetActiveObject(deathCounter, false);
    HideDialogs({Dialogs::Failed, Dialogs::Complete, Dialogs::Paused, Dialogs::RateUs, Dialogs::Objective});
    EnterGamePlay();
    SetLockOnMarkerImage(false);
}
