/*
 * Builds the armoury page, a hub whose four cards lead on to the weapon shops. A card's click is
 * sent to the header controller on the menu root with that card's menuState, while Unlock All
 * Weapons goes to this panel's own controller. That controller also receives both bottom buttons,
 * which share one spot.
 */
#include <string>

#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Text.h"
#include "game/shop/WeaponMenuController.h"

namespace content {

namespace {

struct ShopCard {
    const char* name;
    const char* label;
    const char* sprite;
    // Argument passed to ChangeMenuTitle when the card is clicked, 13 for swords up to 16 for
    // shields; it has to match the header controller's numbering.
    int menuState;
};

constexpr ShopCard kCards[] = {
    {"SimpleSwordsButton", "Swords", "card_simple_sword", 13},
    {"KatanasButton", "Katanas", "card_katana", 14},
    {"ShurikensButton", "Shurikens", "card_shuriken", 15},
    {"ShieldsButton", "Shields", "card_shield", 16},
};
constexpr int kSpecialOfferMenu = 8;

}  // namespace

engine::GameObject& BuildWeaponMenuPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "WeaponMenu", false);
    auto& hub = panel.addComponent<WeaponMenuController>();
    MakeMenuFrame(panel, {1140, 560});
    MakeMenuHeading(panel, "The armoury - pick a rack", 548);

    // Four cards, 278 apart, centre on 0: -417, -139, 139, 417.
    float x = -417;
    for (const ShopCard& c : kCards) {
        engine::GameObject& card = MakeButton(panel, c.name, "", {0.5f, 0}, {x, 330}, {250, 300}, "card_parchment");
        MakeImage(card, "Picture", c.sprite, {0.5f, 1}, {0, -110}, {170, 170});
        engine::GameObject& label = MakeLabel(card, "Label", c.label, {0.5f, 0}, {0, 52}, {230, 50}, 36, theme::Ink);
        label.getComponent<engine::Text>()->bold = true;
        Bind(card, menuRoot, "HeaderMenuController", "ChangeMenuTitle", c.menuState);
        x += 278;
    }

    // One place: the special offer takes over once every weapon is owned.
    engine::GameObject& unlockAll =
        MakeButton(panel, "UnlockAllWeaponsButton", "Unlock All Weapons", {0.5f, 0}, {0, 110}, {340, 76});
    SetButtonFont(unlockAll, 26);
    Bind(unlockAll, panel, "WeaponMenuController", "UnlockedAllWeapons");
    engine::GameObject& offer =
        MakeButton(panel, "SpecialOfferButton", "Special Offers", {0.5f, 0}, {0, 110}, {340, 76}, "button_offer");
    SetButtonFont(offer, 26);
    Bind(offer, menuRoot, "HeaderMenuController", "ChangeMenuTitle", kSpecialOfferMenu);
    // Starts hidden because it covers the same rectangle as Unlock All Weapons; showing both would
    // stack them.
    offer.setActive(false);

    hub.mUnlockAllWeaponsBtn = unlockAll;
    hub.mSpecialOfferBtn = offer;
    return panel;
}

}  // namespace content
