#pragma once
// The window's bench of a real fight: the castle as the levels have it, and in
// its courtyard the fighter with its sword drawn among eight guards of the
// kit (guards, captains, royal guards) that see it, close in and fight on the
// navigation mesh, seen through the fighter's own camera. The fighter swings
// every second and does not fall (BenchFighter), so a run of any length is
// the same busy fight. A developer's scene, never reached from the game's
// flow: `load CastleFight` in a driver script, then `--bench-frames N`.
namespace engine {
class Scene;
}

namespace content::bench {

constexpr int kCastleFightScene = 10;
void BuildCastleFightScene(engine::Scene& scene);

}  // namespace content::bench
