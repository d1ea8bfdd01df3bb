/*
 * Sets up the simple sword page of the main menu through the shared item shop template, which
 * takes the controller as its type argument and the page's names, button text and model builder as
 * data.
 */
#include "content/mainmenu/ItemShopPanel.h"
#include "content/mainmenu/Panels.h"
#include "content/models/ShopModels.h"
#include "game/shop/SimpleSwordMenuController.h"

namespace content {

engine::GameObject& BuildSimpleSwordMenuPanel(engine::GameObject& menuRoot) {
    // Names such as UpgradeSimpleSwordStatus travel as text, so the compiler can't match them
    // against the controller: change both sides together.
    return BuildItemShopPanel<SimpleSwordMenuController>(menuRoot, {"SimpleSwordMenu",
                                                                    "SimpleSwordMenuController",
                                                                    "ShowNextOrPreviousSimpleSword",
                                                                    "UpgradeSimpleSwordStatus",
                                                                    "UnlockCurrentSimpleSword",
                                                                    "UnlockedAllSimpleSwords",
                                                                    "SelectCurrentSimpleSword",
                                                                    {"Attack", "Damage"},
                                                                    "Unlock All Swords",
                                                                    BuildSimpleSwordModels});
}

}  // namespace content
