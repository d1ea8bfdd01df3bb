#pragma once
// Registers the builders of the game's three scenes with the scene manager:
// 0 loading, 1 main menu, 2 gameplay, and 8 the driver's sparring ring
// (gameplay/SparScene.h). (The developers' bench scenes are a library of
// their own: content/bench/BenchScenes.h.)
namespace engine {
class SceneManager;
}

namespace content {
void RegisterScenes(engine::SceneManager& scenes);
}
