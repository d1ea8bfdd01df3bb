// The cut-scene controller's canvas, over the HUD: the story's text box at the
// top of the screen, out of the way of the scene below, and the skip button in
// the bottom-right corner under the right thumb. Its animator carries the
// "isLevel" + N bools that play each level's camera path.
#include <string>

#include "content/gameplay/GameplayParts.h"
#include "content/mainmenu/MenuFrame.h"
#include "content/ui/Widgets.h"
#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/level/CutSceneController.h"
#include "game/level/HUD.h"

namespace content {

engine::GameObject& BuildCutSceneController(engine::Scene& scene, HUD& hud) {
    engine::GameObject& root = MakeCanvas(scene, "CutSceneController");
    root.addComponent<engine::Animator>().setEnabled(false);
    auto& controller = root.addComponent<CutSceneController>();
    controller.mHUD = hud;

    // One holder per level: where its camera path lives. Every level has one.
    engine::GameObject& paths = root.createChild("CutScenes");
    for (int level = 0; level < GameContants::Total_Levels; ++level)
        controller.cutScenes[static_cast<size_t>(level)] = paths.createChild("Level" + std::to_string(level + 1));

    constexpr engine::Vec2 kBoxSize{1040, 150};
    engine::GameObject& box = MakeImage(root, "TextBox", "parchment", {0.5f, 1}, {0, -104}, kBoxSize);
    auto& opening = box.addComponent<engine::Animator>();
    opening.clip = engine::Animator::Clip::ShowClose;
    opening.openSeconds = 0.3f;
    opening.openSize = kBoxSize;
    opening.setEnabled(false);
    engine::GameObject& text = MakeLabel(box, "Text", "", {0.5f, 0.5f}, {0, 0}, {980, 120}, 30, theme::Ink);
    box.setActive(false);
    controller.cutSceneDialog = box;
    controller.cutSceneTxt = *text.getComponent<engine::Text>();

    engine::GameObject& skip = MakeButton(root, "SkipBtn", "Skip", {1, 0}, {-130, 64}, {200, 76});
    SetButtonFont(skip, 28);
    Bind(skip, root, "CutSceneController", "SkipCutScene");
    skip.setActive(false);
    controller.skipBtn = skip;

    // What the cut scene clears from the screen: the playing controls and the kill display.
    controller.otherControls = hud.userControls;
    controller.otherControls.push_back(hud.deathCounter);
    return root;
}

}  // namespace content
