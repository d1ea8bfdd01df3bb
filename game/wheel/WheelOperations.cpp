#include "game/wheel/WheelOperations.h"

#include "engine/core/Operations.h"

void RegisterWheelOperations(engine::Operations& ops) {
    (void)ops;
}
