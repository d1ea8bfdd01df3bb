/*
 * Builds the landing panel under the menu root: title, play button, a table-driven grid of eight
 * buttons and three small corner buttons. A press takes one of two routes. Buttons that switch
 * panels call ChangeMenuTitle on the menu root with a state number, while More Games and Privacy
 * call the controller on the panel itself. The root receives its HeaderMenuController only after
 * the panels are built, so bindings give the component by name.
 */
#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuController.h"

namespace content {

namespace {

struct MenuEntry {
    const char* name;
    const char* label;
    // Passed to ChangeMenuTitle; equals the target panel's child index under the menu root, so 5
    // is the weapon panel.
    int menuState;
};

// Two rows of four under the play button; each opens its panel.
constexpr MenuEntry kRows[2][4] = {
    {{"WeaponsButton", "Weapons", 5}, {"FightersButton", "Fighters", 6}, {"StoreButton", "Store", 7},
     {"OffersButton", "Special Offers", 8}},
    {{"FreeSpinButton", "Free Spin", 12}, {"SettingsButton", "Settings", 9}, {"RateUsButton", "Rate Us", 10},
     {"ExitButton", "Exit", 11}},
};

}  // namespace

engine::GameObject& BuildMainMenuPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "MainMenu", false);
    auto& controller = panel.addComponent<MainMenuController>();

    engine::GameObject& logo = MakeLabel(panel, "Logo", "BLADE KEEP", {0.5f, 0}, {0, 548}, {760, 96}, 72, theme::Gold);
    logo.getComponent<engine::Text>()->bold = true;
    MakeLabel(panel, "Tagline", "Hold the castle. Master the blade.", {0.5f, 0}, {0, 474}, {760, 36}, 24);

    engine::GameObject& play = MakeButton(panel, "PlayButton", "Play", {0.5f, 0}, {0, 396}, {340, 100});
    SetButtonFont(play, 42);
    Bind(play, menuRoot, "HeaderMenuController", "ChangeMenuTitle", 2);

    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) {
            const MenuEntry& e = kRows[row][col];
            // Columns land at x -396, -132, 132 and 396, symmetric about the centre; a 264 step
            // with 240-wide buttons leaves gaps of 24. Rows sit at y 272 and 172.
            engine::GameObject& b = MakeButton(panel, e.name, e.label, {0.5f, 0},
                                               {-396.0f + 264.0f * static_cast<float>(col), 272.0f - 100.0f * row},
                                               {240, 76});
            SetButtonFont(b, 26);
            Bind(b, menuRoot, "HeaderMenuController", "ChangeMenuTitle", e.menuState);
        }

    engine::GameObject& more = MakeButton(panel, "MoreGamesButton", "More Games", {0, 0}, {120, 52}, {200, 58});
    SetButtonFont(more, 22);
    Bind(more, panel, "MainMenuController", "MoreGames");
    engine::GameObject& privacy = MakeButton(panel, "PrivacyButton", "Privacy", {0, 0}, {336, 52}, {200, 58});
    SetButtonFont(privacy, 22);
    Bind(privacy, panel, "MainMenuController", "PrivacyPolicy");
    engine::GameObject& badge = MakeButton(panel, "RateUsBadge", "Rate 5 Stars", {1, 0}, {-130, 52}, {220, 58});
    SetButtonFont(badge, 22);
    Bind(badge, menuRoot, "HeaderMenuController", "ChangeMenuTitle", 10);

    // Needs the grid built first, and the lookup is dereferenced unchecked, so the name must match
    // its kRows entry. Both buttons lead to state 10.
    controller.rateUsBtns = {*panel.findChild("RateUsButton"), badge};
    return panel;
}

}  // namespace content
