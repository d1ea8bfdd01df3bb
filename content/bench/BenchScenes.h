#pragma once
// The developers' bench scenes, added to the game's own by the builds that
// time the renderer and the fight (bladekeep_dev, the tests): 9 FightBench,
// the renderer's bench castle (FightBenchScene.h), and 10 CastleFight, a real
// fight in the castle (CastleFightScene.h). The game that ships has neither:
// no scene of its flow leads to them.
namespace engine {
class SceneManager;
}

namespace content::bench {

void RegisterBenchScenes(engine::SceneManager& scenes);

}  // namespace content::bench
