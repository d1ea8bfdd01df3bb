#pragma once
namespace engine {
class Scene;
}
namespace content {
// The gameplay scene, which serves both story levels and dungeon duels.
void BuildGameplayScene(engine::Scene& scene);
}
