/*
 * Builds the special offer page: a framed panel with three bundle cards in a row and one button
 * below them that unlocks the whole game. The cards come from a small table that holds just their
 * names, texts and an id. A click goes by name to the controller on the panel, which receives the
 * id and does the granting, so a change to the printed amounts has to be made there as well.
 */
#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Text.h"
#include "game/menu/SpecialOfferMenuController.h"

namespace content {

namespace {

struct Offer {
    int id;
    // Object name of the card; the player reads title instead.
    const char* name;
    const char* title;
    const char* coins;
    const char* levels;
    const char* spins;
};

// What each card says; the grant itself is SpecialOfferMenuController's table.
constexpr Offer kOffers[] = {
    {1, "Offer1", "Squire's Bundle", "5,000 coins", "+2 levels", "+2 spins"},
    {2, "Offer2", "Knight's Bundle", "10,000 coins", "+3 levels", "+3 spins"},
    {3, "Offer3", "King's Bundle", "15,000 coins", "+5 levels", "+5 spins"},
};

}  // namespace

engine::GameObject& BuildSpecialOfferMenuPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "SpecialOfferMenu", false);
    auto& controller = panel.addComponent<SpecialOfferMenuController>();
    MakeMenuFrame(panel, {1140, 560});
    MakeMenuHeading(panel, "Royal offers", 548);

    // Card centres land at -360, 0 and 360; with cards 320 wide that leaves 40 between neighbours.
    float x = -360;
    for (const Offer& o : kOffers) {
        engine::GameObject& card = MakeButton(panel, o.name, "", {0.5f, 0}, {x, 340}, {320, 300}, "parchment");
        engine::GameObject& t = MakeLabel(card, "Title", o.title, {0.5f, 1}, {0, -34}, {300, 44}, 30, theme::Ink);
        t.getComponent<engine::Text>()->bold = true;
        MakeImage(card, "Coin", "coin", {0.5f, 1}, {-100, -100}, {44, 44});
        MakeLabel(card, "Coins", o.coins, {0.5f, 1}, {24, -100}, {220, 40}, 26, theme::Ink);
        MakeLabel(card, "Levels", o.levels, {0.5f, 1}, {0, -156}, {280, 36}, 24, theme::Ink);
        MakeLabel(card, "Spins", o.spins, {0.5f, 1}, {0, -200}, {280, 36}, 24, theme::Ink);
        engine::GameObject& take = MakeLabel(card, "Take", "Claim", {0.5f, 0}, {0, 36}, {200, 40}, 28, theme::Blood);
        take.getComponent<engine::Text>()->bold = true;
        // The whole card is the button; the Claim label is plain text without a binding of its
        // own.
        Bind(card, panel, "SpecialOfferMenuController", "GrantOffer", o.id);
        x += 360;
    }

    engine::GameObject& unlockAll = MakeButton(panel, "UnlockAllButton", "Unlock Everything", {0.5f, 0}, {0, 110},
                                               {380, 76});
    SetButtonFont(unlockAll, 28);
    Bind(unlockAll, panel, "SpecialOfferMenuController", "UnlockedAllGame");
    controller.unlockAllBtn = unlockAll;
    return panel;
}

}  // namespace content
