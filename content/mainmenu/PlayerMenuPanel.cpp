/*
 * Describes the fighter shop as data and leaves the building to the shared shop template.
 */
#include "content/mainmenu/ItemShopPanel.h"
#include "content/mainmenu/Panels.h"
#include "content/models/ShopModels.h"
#include "game/shop/PlayerMenuController.h"

namespace content {

// The values are matched by position, so their order matters: panel name, component class, the
// five operations, stats, unlock-all label, model builder and in-use label. Stat order is also the
// upgrade index, so Health is 0 and Stamina 3. "Selected" replaces the default mark, "Equipped".
engine::GameObject& BuildPlayerMenuPanel(engine::GameObject& menuRoot) {
    return BuildItemShopPanel<PlayerMenuController>(menuRoot, {"PlayerMenu",
                                                               "PlayerMenuController",
                                                               "ShowNextOrPreviousPlayer",
                                                               "UpgradePlayerStatus",
                                                               "UnlockCurrentPlayer",
                                                               "UnlockedAllPlayers",
                                                               "SelectCurrentPlayer",
                                                               {"Health", "Attack", "Defence", "Stamina"},
                                                               "Unlock All Fighters",
                                                               BuildFighterModels,
                                                               "Selected"});
}

}  // namespace content
