#pragma once
// Registers the builders of the game's three scenes with the scene manager:
// 0 loading, 1 main menu, 2 gameplay.
namespace engine {
class SceneManager;
}

namespace content {
void RegisterScenes(engine::SceneManager& scenes);
}
