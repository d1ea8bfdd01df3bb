#include "game/shop/ShopOperations.h"

#include "engine/core/Operations.h"

void RegisterShopOperations(engine::Operations& ops) {
    (void)ops;
}
