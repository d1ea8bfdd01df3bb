#pragma once
// The running engine's live cameras, so that the drawn one (Camera.h) is found
// among a handful instead of by a walk of every object: each Camera joins when
// shown and leaves when hidden or destroyed. Cheap enough to ask every frame,
// headless too (the fight's bars do).
#include <vector>

namespace engine {

class Camera;
class SceneManager;

class LiveCameras {
public:
    void add(Camera& camera);
    void remove(Camera& camera);
    // Of the live enabled cameras, the highest priority; between equals, the
    // first in hierarchy order of `scenes`. Null when none is live and enabled.
    const Camera* drawn(const SceneManager& scenes) const;
    size_t size() const { return cameras_.size(); }

private:
    std::vector<Camera*> cameras_;  // in the order they were shown
};

// The running engine's.
LiveCameras& liveCameras();

}  // namespace engine
