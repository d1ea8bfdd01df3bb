/*
 * Builds the quit question as a framed panel with two buttons. The panel gets no controller of its
 * own: both answers are bound to the HeaderMenuController on the menu root.
 */
#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"

namespace content {

engine::GameObject& BuildExitMenuPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "ExitMenu", false);
    MakeMenuFrame(panel, {760, 380});
    MakeMenuHeading(panel, "Leave the keep?", 420);
    MakeLabel(panel, "Question", "Are you sure you want to quit the game?", {0.5f, 0}, {0, 350}, {700, 40}, 26);

    engine::GameObject& yes = MakeButton(panel, "YesButton", "Yes", {0.5f, 0}, {-150, 230}, {220, 80});
    Bind(yes, menuRoot, "HeaderMenuController", "ExitFromGame");
    engine::GameObject& no = MakeButton(panel, "NoButton", "No", {0.5f, 0}, {150, 230}, {220, 80});
    // No quits nothing; it calls ChangeMenuTitle with the argument 1.
    Bind(no, menuRoot, "HeaderMenuController", "ChangeMenuTitle", 1);
    return panel;
}

}  // namespace content
