/*
 * Builds the panel that offers the two ways to play, as two large cards made by one helper.
 * Pressing a card asks the navigator on the menu root for state 3 (the level panel) or 4 (the
 * dungeon panel).
 */
#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

void MakeModeCard(engine::GameObject& panel, engine::GameObject& menuRoot, const char* name, const char* title,
                  const char* blurb, const char* detail, float x, int menuState) {
    // The whole card is the button; its own label is empty because the texts are separate
    // children. At x -250 and 250 the 440-wide cards leave a gap of 60 between them.
    engine::GameObject& card = MakeButton(panel, name, "", {0.5f, 0}, {x, 300}, {440, 400}, "parchment");
    engine::GameObject& t = MakeLabel(card, "Title", title, {0.5f, 1}, {0, -80}, {400, 56}, 44, theme::Ink);
    t.getComponent<engine::Text>()->bold = true;
    MakeImage(card, "Band", "banner", {0.5f, 1}, {0, -150}, {360, 20});
    MakeLabel(card, "Blurb", blurb, {0.5f, 0.5f}, {0, 10}, {400, 40}, 24, theme::Ink);
    MakeLabel(card, "Detail", detail, {0.5f, 0.5f}, {0, -34}, {400, 36}, 22, theme::Blood);
    // Only a picture of a button: the binding below is on the card.
    engine::GameObject& enter = MakeImage(card, "Enter", "button", {0.5f, 0}, {0, 70}, {220, 64});
    MakeLabel(enter, "Text", "Enter", {0.5f, 0.5f}, {0, 0}, {200, 50}, 28, theme::Ink);
    Bind(card, menuRoot, "HeaderMenuController", "ChangeMenuTitle", menuState);
}

}  // namespace

engine::GameObject& BuildModeMenuPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "ModeMenu", false);
    MakeMenuFrame(panel, {1080, 540});
    MakeMenuHeading(panel, "Choose your battle", 540);
    MakeModeCard(panel, menuRoot, "StoryButton", "Story", "Ten levels inside the castle", "Cut the guards down", -250,
                 3);
    MakeModeCard(panel, menuRoot, "DungeonButton", "Dungeon", "One on one in the depths", "Climb the ladder of foes",
                 250, 4);
    return panel;
}

}  // namespace content
