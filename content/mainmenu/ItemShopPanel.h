#pragma once
// Builds one shop's panel (fighters, simple swords, katanas, shurikens,
// shields) with the shared shop layout and wires the shop's own fields to it
// through the shop's layout of roles (game/shop/ItemShop.h).
#include "content/mainmenu/ShopBadges.h"
#include "content/mainmenu/ShopPanel.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/PlaySession.h"

namespace content {

template <class Shop>
engine::GameObject& BuildItemShopPanel(engine::GameObject& menuRoot, const ShopPanelSetup& setup) {
    engine::GameObject& panel = MakePanel(menuRoot, setup.panelName, false);
    Shop& shop = panel.addComponent<Shop>();
    ShopPanelParts parts = BuildShopPanel(panel, menuRoot, setup);
    const auto& roles = Shop::kLayout;
    shop.*roles.models = *parts.models;
    shop.*roles.unlockBtn = *parts.unlockBtn;
    shop.*roles.unlockAllBtn = *parts.unlockAllBtn;
    shop.*roles.selectBtn = *parts.selectBtn;
    shop.*roles.specialOfferBtn = *parts.specialOfferBtn;
    shop.*roles.nameTxt = *parts.name;
    shop.*roles.priceTxt = *parts.price;
    shop.*roles.lockImg = *parts.lockIcon;
    for (size_t k = 0; k < roles.statBars.size() && k < parts.statBars.size(); ++k)
        shop.*roles.statBars[k] = *parts.statBars[k];
    parts.badges->read = [panel = panel.ref()]() -> ShopShownItem {
        auto object = panel.lock();
        Shop* s = object ? object->getComponent<Shop>() : nullptr;
        if (!s) return {};
        const auto& roles = Shop::kLayout;
        // The shop shows item 0 for a game-state value out of its range.
        int i = session().*roles.current;
        if (i < 0 || i >= Shop::kCount) i = 0;
        const size_t k = static_cast<size_t>(i);
        ShopShownItem item{(s->*roles.unlocked)[k], i == s->*roles.selectIndex, {}, (s->*roles.prices)[k]};
        for (auto stat : roles.stats) item.stats.push_back((s->*stat)[k]);
        return item;
    };
    return panel;
}

}  // namespace content
