// The driver's view of the dungeon's ladders and the duel being chosen:
//   print dungeon.order     the fighter's opponent order: "4,3,5,2,0,1,7,8,6,9,10"
//   print dungeon.status    the fighter's unlock status as the game reads it:
//                           "1,1,0,0,0,0,0,0,0,0,0" (a malformed saved text reads
//                           as the default; `pref.KEY` shows the stored text)
//   print dungeon.position  the opponent position to fight (currentOpponentPlayer;
//                           -1 while the dungeon menu has none chosen)
//   print dungeon.opponent  that opponent's index (currentOpponentOrder)
//   print dungeon.time      the dungeon menu's countdown, seconds left: "19"
// The fighter is the one the dungeon menu shows while it is on screen, else the
// saved selection. The countdown needs the dungeon menu on screen.
#include "app/driver/DungeonQueries.h"

#include <functional>
#include <optional>
#include <string>

#include "app/driver/Driver.h"
#include "engine/runtime/Engine.h"
#include "game/dungeon/DungeonMenuController.h"
#include "game/dungeon/OpponentLadder.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"

namespace app {

namespace {

DungeonMenuController* FindDungeonMenu() {
    for (auto& c : engine::current().liveComponents())
        if (auto* menu = dynamic_cast<DungeonMenuController*>(c.get())) return menu;
    return nullptr;
}

int FighterOnShow() {
    if (DungeonMenuController* menu = FindDungeonMenu()) return menu->selectedPlayer;
    return SelectedDungeonFighter();
}

std::optional<std::string> Order(std::string& error) {
    if (DungeonMenuController* menu = FindDungeonMenu()) return JoinTexts(menu->opponentOrder);
    const int fighter = FighterOnShow();
    if (fighter < 0 || fighter >= kLadderPositions || kPlayersOpponentOrder[static_cast<size_t>(fighter)].empty()) {
        error = "fighter " + std::to_string(fighter) + " has no opponent ladder";
        return std::nullopt;
    }
    return std::string(kPlayersOpponentOrder[static_cast<size_t>(fighter)]);
}

std::optional<std::string> Status(std::string& error) {
    if (DungeonMenuController* menu = FindDungeonMenu()) return JoinTexts(menu->opponentLockedStatus);
    const int fighter = FighterOnShow();
    if (fighter < 0 || fighter >= kLadderPositions || kOpponentUnlockedStatus[static_cast<size_t>(fighter)].empty()) {
        error = "fighter " + std::to_string(fighter) + " has no opponent ladder";
        return std::nullopt;
    }
    return JoinTexts(ReadUnlockStatus(fighter, kOpponentUnlockedStatus[static_cast<size_t>(fighter)]).entries);
}

}  // namespace

void RegisterDungeonQueries() {
    AddDriverQuery("dungeon.order", NoArgument("dungeon.order", Order));
    AddDriverQuery("dungeon.status", NoArgument("dungeon.status", Status));
    AddDriverQuery("dungeon.position", NoArgument("dungeon.position", [](std::string&) -> std::optional<std::string> {
                       return std::to_string(session().currentOpponentPlayer);
                   }));
    AddDriverQuery("dungeon.opponent", NoArgument("dungeon.opponent", [](std::string&) -> std::optional<std::string> {
                       return std::to_string(session().currentOpponentOrder);
                   }));
    AddDriverQuery("dungeon.time", NoArgument("dungeon.time", [](std::string& e) -> std::optional<std::string> {
                       DungeonMenuController* menu = FindDungeonMenu();
                       if (!menu) {
                           e = "no countdown: the dungeon menu is not on screen";
                           return std::nullopt;
                       }
                       return std::to_string(menu->mTimeInSec);
                   }));
}

}  // namespace app
