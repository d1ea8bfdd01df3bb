#include "content/mainmenu/Panels.h"
#include "content/mainmenu/WeaponShopPanel.h"
#include "content/models/ShopModels.h"
#include "game/shop/SimpleSwordMenuController.h"

namespace content {

engine::GameObject& BuildSimpleSwordMenuPanel(engine::GameObject& menuRoot) {
    return BuildWeaponShopPanel<SimpleSwordMenuController>(menuRoot, {"SimpleSwordMenu",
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
