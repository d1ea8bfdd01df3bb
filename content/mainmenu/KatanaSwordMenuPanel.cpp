/*
 * Builds the katana shop's panel through the same template as the other item shops; only the
 * controller type and the setup differ. The template adds the controller to the panel and points
 * its fields at the built parts.
 */
#include "content/mainmenu/ItemShopPanel.h"
#include "content/mainmenu/Panels.h"
#include "content/models/ShopModels.h"
#include "game/shop/KatanaSwordMenuController.h"

namespace content {

engine::GameObject& BuildKatanaSwordMenuPanel(engine::GameObject& menuRoot) {
    // The setup is read by position. The two stat captions belong together in one inner list, so a
    // further stat goes inside those braces, not after them.
    return BuildItemShopPanel<KatanaSwordMenuController>(menuRoot, {"KatanaSwordMenu",
                                                                    "KatanaSwordMenuController",
                                                                    "ShowNextOrPreviousKatanaSword",
                                                                    "UpgradeKatanaSwordStatus",
                                                                    "UnlockCurrentKatanaSword",
                                                                    "UnlockedAllKatanaSwords",
                                                                    "SelectCurrentKatanaSword",
                                                                    {"Attack", "Damage"},
                                                                    "Unlock All Katanas",
                                                                    BuildKatanaModels});
}

}  // namespace content
