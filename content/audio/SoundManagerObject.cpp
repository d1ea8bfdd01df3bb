#include "content/audio/SoundManagerObject.h"

#include "engine/core/Scene.h"

namespace content {

void BuildSoundManagerObject(engine::Scene& scene) {
    scene.createRoot("SoundManager");
}

}  // namespace content
