/*
 * Builds the shield shop's panel by giving the shared shop builder the controller type and a setup
 * of names, captions and the model builder. The setup is filled by position, so its entries must
 * keep the order of ShopPanelSetup's fields.
 */
#include "content/mainmenu/ItemShopPanel.h"
#include "content/mainmenu/Panels.h"
#include "content/models/ShopModels.h"
#include "game/shop/DefenceMenuController.h"

namespace content {

engine::GameObject& BuildDefenceMenuPanel(engine::GameObject& menuRoot) {
    // The controller's methods are passed as strings, so renaming one in the class means changing
    // it here too.
    return BuildItemShopPanel<DefenceMenuController>(menuRoot, {"DefenceMenu",
                                                                "DefenceMenuController",
                                                                "ShowNextOrPreviousShield",
                                                                "UpgradeShieldStatus",
                                                                "UnlockCurrentShield",
                                                                "UnlockedAllShield",
                                                                "SelectCurrentShield",
                                                                {"Defend"},
                                                                "Unlock All Shields",
                                                                BuildShieldModels});
}

}  // namespace content
