#pragma once
// Registers the builders of the game's three scenes with the scene manager:
// 0 loading, 1 main menu, 2 gameplay (and 9, the renderer's bench scene,
// content/bench/FightBenchScene.h).
namespace engine {
class SceneManager;
}

namespace content {
void RegisterScenes(engine::SceneManager& scenes);
}
