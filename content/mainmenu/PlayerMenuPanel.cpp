#include "content/mainmenu/Panels.h"
#include "content/mainmenu/ShopPanel.h"
#include "content/models/ShopModels.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/PlayerMenuController.h"

namespace content {

engine::GameObject& BuildPlayerMenuPanel(engine::GameObject& menuRoot) {
    const ShopPanelSetup setup{"PlayerMenu",
                             "PlayerMenuController",
                             "ShowNextOrPreviousPlayer",
                             "UpgradePlayerStatus",
                             "UnlockCurrentPlayer",
                             "UnlockedAllPlayers",
                             "SelectCurrentPlayer",
                             {"Health", "Attack", "Defence", "Stamina"},
                             "Unlock All Fighters",
                             BuildFighterModels};
    engine::GameObject& panel = MakePanel(menuRoot, setup.panelName, false);
    auto& shop = panel.addComponent<PlayerMenuController>();
    ShopPanelParts parts = BuildShopPanel(panel, menuRoot, setup);
    shop.mPlayers = *parts.models;
    shop.mUnlockPlayerBtn = *parts.unlockBtn;
    shop.mUnlockAllPlayerBtn = *parts.unlockAllBtn;
    shop.mSelectPlayerBtn = *parts.selectBtn;
    shop.mSpecialOfferBtn = *parts.specialOfferBtn;
    shop.mPlayerNameTxt = *parts.name;
    shop.mPlayerPriceTxt = *parts.price;
    shop.mHealthStatusImg = *parts.statBars[0];
    shop.mAttackStatusImg = *parts.statBars[1];
    shop.mDefenceStatusImg = *parts.statBars[2];
    shop.mStemnaStatusImg = *parts.statBars[3];
    shop.playerLockImg = *parts.lockIcon;
    return panel;
}

}  // namespace content
