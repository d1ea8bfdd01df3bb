#pragma once
// The renderer's bench scene: the bench castle (BenchCastle) under a sky with
// a sun, and a fight in its courtyard, a fighter and eight guards sparring
// round it, swords drawn, seen by a camera that circles them. A developer's
// scene, never reached from the game's flow: `load FightBench` in a driver
// script, then `--bench-frames N` times it.
namespace engine {
class Scene;
}

namespace content::bench {

constexpr int kFightBenchScene = 9;
void BuildFightBenchScene(engine::Scene& scene);

}  // namespace content::bench
