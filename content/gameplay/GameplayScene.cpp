#include "content/gameplay/GameplayScene.h"

#include "content/ui/Widgets.h"
#include "engine/core/Scene.h"

namespace content {

// The fighters, both environments, the HUD, the camera and the level content
// come with the level-play work; until then the scene says where the player is.
void BuildGameplayScene(engine::Scene& scene) {
    engine::GameObject& canvas = MakeCanvas(scene, "Canvas");
    MakePanelBackground(canvas, "Background");
    MakeLabel(canvas, "Title", "The castle", {0.5f, 0.5f}, {0, 0}, {800, 80}, 40);
}

}  // namespace content
