// The cut-scene controller's canvas, over the HUD: the story's text box at the
// top of the screen, out of the way of the scene below, and the skip button in
// the bottom-right corner under the right thumb. Its pose animator carries the
// "isLevel" + N bools that play each level's camera path (CutScenePaths.h).
#include <string>

#include "content/gameplay/CutSceneCameraSwitch.h"
#include "content/gameplay/CutScenePaths.h"
#include "content/gameplay/GameplayParts.h"
#include "content/gameplay/LevelLayout.h"
#include "content/mainmenu/MenuFrame.h"
#include "content/ui/Widgets.h"
#include "engine/core/Scene.h"
#include "engine/anim/PoseAnimator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/level/CutSceneController.h"
#include "game/level/HUD.h"
#include "game/state/PlaySession.h"

namespace content {

namespace {
constexpr const char* kCutSceneCamera = "CutSceneCamera";
}  // namespace

engine::GameObject& BuildCutSceneController(engine::Scene& scene, HUD& hud, const LevelLayouts& layouts) {
    engine::GameObject& root = MakeCanvas(scene, "CutSceneController");
    // The camera that flies each level's path: drawn over the fighter's while
    // a path plays, gone with this object when the cut scene closes.
    engine::GameObject& cameraObject = root.createChild(kCutSceneCamera);
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.priority = engine::Camera::kCutScenePriority;
    camera.clearColor = kCastleSky;
    camera.setEnabled(false);
    const int level = session().currentLevel;
    if (level >= 0 && level < GameContants::Total_Levels && layouts[static_cast<size_t>(level)].hasCutScene()) {
        const world::CameraShot& first = layouts[static_cast<size_t>(level)].shots.front();
        cameraObject.transform().setLocalPose(first.from, engine::Quat::lookRotation(first.look - first.from));
    }
    root.addComponent<engine::PoseAnimator>(CutScenePaths(layouts, kCutSceneCamera)).setEnabled(false);
    root.addComponent<CutSceneCameraSwitch>().camera = camera;
    auto& controller = root.addComponent<CutSceneController>();
    controller.mHUD = hud;
    // A level has a cut scene when its file gives it a path; its entry is the camera that flies it.
    for (size_t i = 0; i < layouts.size(); ++i)
        if (layouts[i].hasCutScene()) controller.cutScenes[i] = cameraObject;

    constexpr engine::Vec2 kBoxSize{1040, 150};
    engine::GameObject& box = MakeImage(root, "TextBox", "parchment", {0.5f, 1}, {0, -104}, kBoxSize);
    auto& opening = box.addComponent<engine::Animator>();
    opening.clip = engine::Animator::Clip::ShowClose;
    opening.closeParameter = kMenuClosing;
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
