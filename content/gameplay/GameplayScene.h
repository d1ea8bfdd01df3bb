#pragma once
namespace engine {
class Scene;
}
namespace content {
// The gameplay scene, which serves both story levels and dungeon duels: the
// camera, the ground, the levels' start points and content, the HUD (tagged
// "PlayerUI", with the level loader) and the cut-scene controller.
void BuildGameplayScene(engine::Scene& scene);
}
