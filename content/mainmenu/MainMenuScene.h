#pragma once
namespace engine {
class Scene;
}
namespace content {
// The main menu: the sound and ad managers (which survive into later scenes),
// and the canvas with the menu root, its 17 panels in state order and the toast.
void BuildMainMenuScene(engine::Scene& scene);
}
