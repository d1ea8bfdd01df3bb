/*
 * Gathers the operations of nine menu classes behind one call. Each class registers its own names
 * on the table passed in, so a new name belongs in its class, while a new menu class needs a line
 * here before its names can be called.
 */
#include "game/menu/MenuOperations.h"

#include "engine/core/Operations.h"
#include "game/menu/DialogAnimation.h"
#include "game/menu/HeaderMenuController.h"
#include "game/menu/LevelMenuController.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/RatingController.h"
#include "game/menu/SettingsMenuController.h"
#include "game/menu/SpecialOfferMenuController.h"
#include "game/menu/StoreController.h"
#include "game/menu/ToastController.h"

void RegisterMenuOperations(engine::Operations& ops) {
    HeaderMenuController::RegisterOperations(ops);
    LevelMenuController::RegisterOperations(ops);
    MainMenuController::RegisterOperations(ops);
    RatingController::RegisterOperations(ops);
    ToastController::RegisterOperations(ops);
    DialogAnimation::RegisterOperations(ops);
    StoreController::RegisterOperations(ops);
    SpecialOfferMenuController::RegisterOperations(ops);
    SettingsMenuController::RegisterOperations(ops);
}
