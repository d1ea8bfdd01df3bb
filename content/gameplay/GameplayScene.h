#pragma once
namespace engine {
class Scene;
}
namespace content {
// The gameplay scene, which serves both story levels and dungeon duels: the
// camera, the environments (the castle and the dungeon arena), the levels'
// start points and content from their files, the HUD (tagged "PlayerUI", with
// the level loader and the minimap) and the cut-scene controller with its
// camera paths.
void BuildGameplayScene(engine::Scene& scene);
}
