#pragma once
namespace engine {
class Scene;
}
namespace content {
// The sound manager's object with its three players and every clip. Every scene
// that may come first holds one; the copy that finds an instance running removes itself.
void BuildSoundManagerObject(engine::Scene& scene);
}
