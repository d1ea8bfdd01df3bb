/*
 * Passes the operations registry on to FortuneWheelManager, which registers its own operations.
 */
#include "game/wheel/WheelOperations.h"

#include "engine/core/Operations.h"
#include "game/wheel/FortuneWheelManager.h"

void RegisterWheelOperations(engine::Operations& ops) { FortuneWheelManager::RegisterOperations(ops); }
