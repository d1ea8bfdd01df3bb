// The HUD's two duel steps: the fight begins, and a won duel unlocks the next
// opponent of the fighter's ladder.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/level/HUD.h"
#include "game/level/LockOnMarker.h"
#include "game/level/TimeController.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/StoredValues.h"

namespace {
using G = GameContants;
constexpr const char* kDefaultOpponentStatus = "1,1,0,0,0,0,0,0,0,0,0";
}  // namespace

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

void HUD::UnlockedNextOpponentPlayer() {
    const std::string key = PrefKey(PlayPrefName::UNLOCK_OPPONENT_STATUS, G::currentPlayer);
    // A malformed status reads as the default ladder, which this win then mends.
    std::vector<std::string> status = ReadStoredOpponentStatus(G::currentPlayer, kDefaultOpponentStatus).entries;
    // A win at the top of the ladder names a position past its end: nothing changes.
    const int next = G::currentOpponentPlayer + 1;
    if (next >= 0 && next < static_cast<int>(status.size())) status[static_cast<size_t>(next)].assign(1, '1');
    const std::string joined = JoinTexts(status);
    engine::log("UOrder:::" + joined);
    // Saved by the coin award that follows in the same result.
    engine::store().setString(key, joined);
}
