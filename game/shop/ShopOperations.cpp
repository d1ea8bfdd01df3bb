/*
 * Gathers the operations of the fighter shop, the weapon shops and the weapon hub behind one call.
 * Each controller registers its own names, so a new shop panel needs its header and one more line
 * here.
 */
#include "game/shop/ShopOperations.h"

#include "engine/core/Operations.h"
#include "game/shop/DefenceMenuController.h"
#include "game/shop/KatanaSwordMenuController.h"
#include "game/shop/PlayerMenuController.h"
#include "game/shop/ShurikenMenuController.h"
#include "game/shop/SimpleSwordMenuController.h"
#include "game/shop/WeaponMenuController.h"

void RegisterShopOperations(engine::Operations& ops) {
    PlayerMenuController::RegisterOperations(ops);
    SimpleSwordMenuController::RegisterOperations(ops);
    KatanaSwordMenuController::RegisterOperations(ops);
    ShurikenMenuController::RegisterOperations(ops);
    DefenceMenuController::RegisterOperations(ops);
    WeaponMenuController::RegisterOperations(ops);
}
