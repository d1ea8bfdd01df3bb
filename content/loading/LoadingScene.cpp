/*
 * Fills a scene with two separate roots, an object carrying the Loading component and a canvas
 * that holds a background and one centred label.
 */
#include "content/loading/LoadingScene.h"

#include "content/ui/Widgets.h"
#include "engine/core/Scene.h"
#include "game/menu/Loading.h"

namespace content {

void BuildLoadingScene(engine::Scene& scene) {
    scene.createRoot("LoadingController").addComponent<Loading>();
    engine::GameObject& canvas = MakeCanvas(scene, "Canvas");
    MakePanelBackground(canvas, "Background");
    MakeLabel(canvas, "LoadingText", "Loading...", {0.5f, 0.5f}, {0, 0}, {600, 80}, 40);
}

}  // namespace content
