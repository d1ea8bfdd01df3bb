/*
 * Assembles the main-menu scene from the top down: managers, camera, canvas, menu root, panels,
 * toast and finally the navigator. Later steps rely on earlier ones, because panels are addressed
 * by child index and some objects are looked up by path.
 */
#include "content/mainmenu/MainMenuScene.h"

#include <cassert>

#include "content/ads/AdsManagerObject.h"
#include "content/audio/SoundManagerObject.h"
#include "content/mainmenu/MenuRootWiring.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

namespace content {

void BuildMainMenuScene(engine::Scene& scene) {
    // The managers come first: the menu root's creation calls both.
    BuildSoundManagerObject(scene);
    BuildAdsManagerObject(scene);

    // The shops' 3D models stand at the origin, in front of this camera.
    engine::GameObject& camera = scene.createRoot("MenuCamera");
    camera.transform().setLocalPosition({0, 1.0f, -5.0f});
    camera.addComponent<engine::Camera>();

    engine::GameObject& canvas = MakeCanvas(scene, "Canvas");
    MakePanelBackground(canvas, "Background");
    engine::GameObject& menuRoot = canvas.createChild("MenuRoot");
    menuRoot.addComponent<engine::UiRect>().fill();
    // The order sets each panel's child index, which the buttons pass as a menu state: header 0,
    // main menu 1, mode menu 2.
    BuildHeaderPanel(menuRoot);
    BuildMainMenuPanel(menuRoot);
    BuildModeMenuPanel(menuRoot);
    BuildLevelMenuPanel(menuRoot);
    BuildDungeonMenuPanel(menuRoot);
    BuildWeaponMenuPanel(menuRoot);
    BuildPlayerMenuPanel(menuRoot);
    BuildStoreMenuPanel(menuRoot);
    BuildSpecialOfferMenuPanel(menuRoot);
    BuildSettingMenuPanel(menuRoot);
    // Looks up MainMenu/RateUsBadge, so the main menu must already exist.
    BuildRatingMenuPanel(menuRoot);
    BuildExitMenuPanel(menuRoot);
    BuildFreeSpinMenuPanel(menuRoot);
    BuildSimpleSwordMenuPanel(menuRoot);
    BuildKatanaSwordMenuPanel(menuRoot);
    BuildShurikenMenuPanel(menuRoot);
    BuildDefenceMenuPanel(menuRoot);
    // Checked before the toast, which would make the count 18.
    assert(menuRoot.childCount() == 17 && "one panel per menu state, in state order");
    BuildToast(menuRoot);
    // Comes last because it finds header parts, the store's button and the toast by path.
    WireMenuRoot(menuRoot);
}

}  // namespace content
