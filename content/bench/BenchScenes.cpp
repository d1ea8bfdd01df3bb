/*
 * Ties each bench scene's id and name to its builder function; the ids come from the scenes' own
 * headers.
 */
#include "content/bench/BenchScenes.h"

#include "content/bench/CastleFightScene.h"
#include "content/bench/FightBenchScene.h"
#include "engine/core/Scene.h"

namespace content::bench {

void RegisterBenchScenes(engine::SceneManager& scenes) {
    scenes.registerBuilder(kFightBenchScene, "FightBench", BuildFightBenchScene);
    scenes.registerBuilder(kCastleFightScene, "CastleFight", BuildCastleFightScene);
}

}  // namespace content::bench
