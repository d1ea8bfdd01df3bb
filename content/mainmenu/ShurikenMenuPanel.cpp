/*
 * Builds the shuriken page of the main menu by filling in the shared item shop template: the
 * controller type picks the game logic, and the braced list supplies the page's names, texts and
 * model builder.
 */
#include "content/mainmenu/ItemShopPanel.h"
#include "content/mainmenu/Panels.h"
#include "content/models/ShopModels.h"
#include "game/shop/ShurikenMenuController.h"

namespace content {

engine::GameObject& BuildShurikenMenuPanel(engine::GameObject& menuRoot) {
    // The list is matched by position and its entries are mostly plain strings, so two swapped
    // ones still compile.
    return BuildItemShopPanel<ShurikenMenuController>(menuRoot, {"ShurikenMenu",
                                                                 "ShurikenMenuController",
                                                                 "ShowNextOrPreviousShuriken",
                                                                 "UpgradeShurikenStatus",
                                                                 "UnlockCurrentShuriken",
                                                                 "UnlockedAllShuriken",
                                                                 "SelectCurrentShuriken",
                                                                 {"Attack", "Damage"},
                                                                 "Unlock All Shurikens",
                                                                 BuildShurikenModels});
}

}  // namespace content
