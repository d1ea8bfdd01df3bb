/*
 * Passes the operation registry on to the menu controller, which adds its own entries.
 */
#include "game/dungeon/DungeonOperations.h"

#include "engine/core/Operations.h"
#include "game/dungeon/DungeonMenuController.h"

void RegisterDungeonOperations(engine::Operations& ops) { DungeonMenuController::RegisterOperations(ops); }
