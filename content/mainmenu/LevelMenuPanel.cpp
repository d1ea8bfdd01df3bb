/*
 * Builds the level menu: a grid of level buttons under one parent, a button that unlocks all
 * levels, and the controller that receives both. Each button starts locked and carries its own
 * level index as the argument of its click. The controller gets the grid's parent rather than
 * single buttons, so the order in which buttons and their parts are created matters.
 */
#include <string>

#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menu/LevelMenuController.h"
#include "game/state/GameContants.h"

namespace content {

namespace {

// A level button in its locked look: the shade (child 2), the band (child 3)
// and the lock (child 4) show and the button is off until the level menu opens it.
engine::GameObject& MakeLevelButton(engine::GameObject& levels, engine::GameObject& panel, int index,
                                    engine::Vec2 at) {
    std::string number = std::to_string(index + 1);
    engine::GameObject& b = MakeButton(levels, "Level" + number, "", {0.5f, 0}, at, {176, 156});
    auto& highlight = b.addComponent<engine::Animator>();
    highlight.clip = engine::Animator::Clip::Pulse;
    highlight.setEnabled(false);
    b.getComponent<engine::Button>()->interactable = false;
    // The click passes the zero-based index while the caption counts from one: the button named
    // "Level3" sends 2.
    Bind(b, panel, "LevelMenuController", "PlaySelectedLevel", index);

    MakeLabel(b, "Label", "Level", {0.5f, 1}, {0, -28}, {160, 30}, 22, theme::Ink);
    engine::GameObject& n = MakeLabel(b, "Number", number, {0.5f, 0.5f}, {0, -12}, {160, 70}, 56, theme::Ink);
    n.getComponent<engine::Text>()->bold = true;
    // Label and Number take child places 0 and 1, which puts the shade at 2; a part added before
    // this line would shift the three lock parts.
    MakeImage(b, "Shade", "", {0.5f, 0.5f}, {0, 0}, {168, 148}, theme::Shade);
    MakeImage(b, "Band", "banner", {0.5f, 0.5f}, {0, -10}, {176, 76});
    MakeImage(b, "Lock", "lock", {0.5f, 0.5f}, {0, -10}, {84, 92});
    return b;
}

}  // namespace

engine::GameObject& BuildLevelMenuPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "LevelMenu", false);
    MakeMenuFrame(panel, {1140, 560});
    MakeMenuHeading(panel, "Storm the castle, level by level", 548);

    engine::GameObject& levels = panel.createChild("Levels");
    // This parent holds nothing but the level buttons, so child i is level i.
    levels.addComponent<engine::UiRect>().fill();
    for (int i = 0; i < GameContants::Total_Levels; ++i) {
        // Five columns 210 apart, centred on 0: index 7 is in column 2, so x = -420 + 420 = 0, on
        // the lower row at 244. There are two rows only, so an index of 10 would land on top of
        // index 5.
        float x = -420.0f + 210.0f * static_cast<float>(i % 5);
        float y = i < 5 ? 420.0f : 244.0f;
        MakeLevelButton(levels, panel, i, {x, y});
    }

    engine::GameObject& unlockAll =
        MakeButton(panel, "UnlockAllLevelsButton", "Unlock All Levels", {0.5f, 0}, {0, 96}, {340, 72});
    SetButtonFont(unlockAll, 26);
    Bind(unlockAll, panel, "LevelMenuController", "UnlockAllLevels");

    auto& controller = panel.addComponent<LevelMenuController>();
    controller.levels = levels;
    controller.unlockAllLevelsBtn = unlockAll;
    return panel;
}

}  // namespace content
