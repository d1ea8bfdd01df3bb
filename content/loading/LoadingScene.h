#pragma once
namespace engine {
class Scene;
}
namespace content {
// The loading scene: its controller and a plain "Loading..." screen.
void BuildLoadingScene(engine::Scene& scene);
}
