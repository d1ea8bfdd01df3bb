#include "game/menu/MenuOperations.h"

#include "engine/core/Operations.h"

void RegisterMenuOperations(engine::Operations& ops) {
    (void)ops;
}
