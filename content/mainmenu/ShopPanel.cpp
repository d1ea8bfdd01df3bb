/*
 * Lays out the controls shared by the shops and returns pointers to the parts the caller must wire
 * up. Button presses go by operation name to the shop component on the panel, except the special
 * offer, which goes to the navigator on the menu root. A ShopBadges component added here then
 * keeps badges and upgrade buttons current, once the caller has set its read callback.
 */
#include "content/mainmenu/ShopPanel.h"

#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/ShopBadges.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

// Anchor at the bottom centre, so x offsets count from the middle and y from the bottom edge.
constexpr engine::Vec2 kBottom{0.5f, 0};
// Menu state of the special offer panel, the same as its child index under the menu root.
constexpr int kSpecialOfferMenu = 8;

// The shop models stand at the 3D origin, which the menu camera puts at about
// y 205..515 of the frame: the texts go above, the buttons below and beside.
constexpr float kTitleY = 572, kPriceY = 536, kModelMidY = 360, kButtonY = 92;
// Four stats give rows at y 470, 392, 314 and 236.
constexpr float kStatsX = 360, kStatsTopY = 470, kStatsStep = 78;
// The bar spans x 270 to 450 and the upgrade button 463 to 587, just inside the frame's right edge
// at 600.
constexpr float kBarWidth = 180, kUpgradeX = kStatsX + 165, kUpgradeWidth = 124;

}  // namespace

// The setup's buildModels must be set, because calling an empty std::function throws. The returned
// pointers do not own anything; the objects belong to the panel.
ShopPanelParts BuildShopPanel(engine::GameObject& panel, engine::GameObject& menuRoot, const ShopPanelSetup& setup) {
    ShopPanelParts parts;
    const std::string& cls = setup.className;
    MakeMenuFrame(panel, {1200, 590});
    MakeImage(panel, "Stage", "shop_stage", kBottom, {0, 200}, {380, 60});
    // Drawn over the panel's backdrop and under its buttons.
    parts.models = &setup.buildModels(panel);

    engine::GameObject& name = MakeLabel(panel, "NameText", "", kBottom, {0, kTitleY}, {600, 52}, 40, theme::Gold);
    parts.name = name.getComponent<engine::Text>();
    parts.name->bold = true;
    MakeImage(panel, "PriceCoin", "coin", kBottom, {-80, kPriceY}, {34, 34});
    engine::GameObject& price =
        MakeLabel(panel, "PriceText", "", kBottom, {30, kPriceY}, {160, 38}, 30, theme::Parchment);
    parts.price = price.getComponent<engine::Text>();
    // Left-aligned so the price starts beside the coin whatever its length.
    parts.price->align = engine::Text::Align::Left;
    parts.lockIcon = MakeImage(panel, "LockIcon", "lock", kBottom, {190, 470}, {72, 72}).getComponent<engine::Image>();

    engine::GameObject& prev =
        MakeButton(panel, "PreviousButton", "", kBottom, {-240, kModelMidY}, {90, 90}, "arrow_left");
    // The argument is the browse direction: -1 here, 1 for the next button.
    Bind(prev, panel, cls, setup.browseOp, -1);
    engine::GameObject& next = MakeButton(panel, "NextButton", "", kBottom, {240, kModelMidY}, {90, 90}, "arrow_right");
    Bind(next, panel, cls, setup.browseOp, 1);

    // Fixed text, unlike the button labels, which ShopBadges rebuilds from the shop's constants;
    // change it along with those constants.
    MakeLabel(panel, "UpgradeNote", "Each upgrade: +10 for 250 coins", kBottom, {kStatsX + 75, kStatsTopY + 54},
              {300, 30}, 18, theme::Parchment);
    auto& badges = panel.addComponent<ShopBadges>();
    parts.badges = &badges;
    badges.priceTxt = *parts.price;
    // The index i sets the row's height, its place in the part and badge lists, and the upgrade
    // argument, so the stats must be in the shop's upgrade-type order.
    for (size_t i = 0; i < setup.stats.size(); ++i) {
        const std::string& stat = setup.stats[i];
        float y = kStatsTopY - kStatsStep * static_cast<float>(i);
        engine::GameObject& label =
            MakeLabel(panel, stat + "Label", stat, kBottom, {kStatsX, y + 16}, {kBarWidth, 28}, 22);
        label.getComponent<engine::Text>()->align = engine::Text::Align::Left;
        // Shares the label's rectangle: the stat name is aligned left and the number right, on one
        // line above the bar.
        engine::GameObject& number =
            MakeLabel(panel, stat + "Number", "", kBottom, {kStatsX, y + 16}, {kBarWidth, 28}, 20, theme::Gold);
        number.getComponent<engine::Text>()->align = engine::Text::Align::Right;
        badges.statNumbers.push_back(*number.getComponent<engine::Text>());
        engine::GameObject& bar = MakeBar(panel, stat + "Bar", kBottom, {kStatsX, y - 12}, {kBarWidth, 20});
        // Relies on MakeBar creating a child called "Fill"; the result is not checked.
        parts.statBars.push_back(bar.findChild("Fill")->getComponent<engine::Image>());
        // The label is a starting text that ShopBadges overwrites.
        engine::GameObject& up = MakeButton(panel, "Upgrade" + stat + "Button", "+10 for 250", kBottom,
                                            {kUpgradeX, y}, {kUpgradeWidth, 52}, "button_small");
        SetButtonFont(up, 19);
        Bind(up, panel, cls, setup.upgradeOp, static_cast<int>(i));
        badges.upgradeButtons.push_back(up);
    }

    // Owned: a badge beside the price, which stays shown.
    engine::GameObject& owned = MakeImage(panel, "OwnedBadge", "button_small", kBottom, {190, kPriceY}, {110, 36},
                                          theme::Owned);
    MakeLabel(owned, "Text", "Owned", {0.5f, 0.5f}, {0, 0}, {110, 36}, 20, theme::Parchment);
    // Hidden until ShopBadges reads an owned item.
    owned.setActive(false);
    badges.ownedBadge = owned;
    parts.unlockAllBtn = &MakeButton(panel, "UnlockAllButton", setup.unlockAllLabel, kBottom, {-420, 470}, {270, 72});
    SetButtonFont(*parts.unlockAllBtn, 24);
    Bind(*parts.unlockAllBtn, panel, cls, setup.unlockAllOp);
    // Takes the same place as unlock-all, so it starts hidden to keep the two from overlapping.
    parts.specialOfferBtn =
        &MakeButton(panel, "SpecialOfferButton", "Special Offers", kBottom, {-420, 470}, {270, 72}, "button_offer");
    SetButtonFont(*parts.specialOfferBtn, 24);
    Bind(*parts.specialOfferBtn, menuRoot, "HeaderMenuController", "ChangeMenuTitle", kSpecialOfferMenu);
    parts.specialOfferBtn->setActive(false);

    // Unlock and select share a place: a shown item is either locked or owned.
    parts.unlockBtn = &MakeButton(panel, "UnlockButton", "Unlock", kBottom, {0, kButtonY}, {260, 76}, "button_large");
    Bind(*parts.unlockBtn, panel, cls, setup.unlockOp);
    parts.selectBtn = &MakeButton(panel, "SelectButton", "Select", kBottom, {0, kButtonY}, {260, 76}, "button_large");
    Bind(*parts.selectBtn, panel, cls, setup.selectOp);
    // In use: where select would stand once the shown item is the chosen one.
    engine::GameObject& inUse = MakeImage(panel, "InUseBadge", "panel", kBottom, {0, kButtonY}, {260, 64});
    engine::GameObject& inUseText =
        MakeLabel(inUse, "Text", setup.inUseLabel, {0.5f, 0.5f}, {0, 0}, {240, 56}, 30, theme::Gold);
    inUseText.getComponent<engine::Text>()->bold = true;
    // Hidden at first because it covers the place of the unlock and select buttons; ShopBadges
    // shows it only for an item both owned and in use.
    inUse.setActive(false);
    badges.inUseBadge = inUse;
    return parts;
}

}  // namespace content
