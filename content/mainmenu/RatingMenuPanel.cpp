#include <string>

#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "game/menu/RatingController.h"

namespace content {

engine::GameObject& BuildRatingMenuPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "RatingMenu", false);
    auto& controller = panel.addComponent<RatingController>();
    MakeMenuFrame(panel, {820, 420});
    MakeMenuHeading(panel, "Do you want to rate us?", 440);
    MakeLabel(panel, "Prompt", "Tap the stars, brave one.", {0.5f, 0}, {0, 390}, {700, 36}, 24);

    for (int star = 1; star <= 5; ++star) {
        engine::GameObject& b = MakeButton(panel, "Star" + std::to_string(star), "", {0.5f, 0},
                                           {-260.0f + 130.0f * static_cast<float>(star - 1), 290}, {110, 110}, "star");
        Bind(b, panel, "RatingController", "RateUs", star);
        // Rating closes this panel; the player lands back on the main menu.
        Bind(b, menuRoot, "HeaderMenuController", "ChangeMenuTitle", 1);
    }
    engine::GameObject& later = MakeButton(panel, "LaterButton", "Later", {0.5f, 0}, {0, 168}, {220, 64});
    SetButtonFont(later, 24);
    Bind(later, menuRoot, "HeaderMenuController", "ChangeMenuTitle", 1);

    // Once rated, the main menu's corner badge goes for the rest of this visit.
    if (engine::GameObject* badge = menuRoot.findPath("MainMenu/RateUsBadge")) controller.rateUsBtn = *badge;
    return panel;
}

}  // namespace content
