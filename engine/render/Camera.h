#pragma once
// The camera the 3D pass draws through: the object's world position and
// rotation (looking along its forward, +z) and a vertical field of view. The
// picture always has the UI's 16:9 shape (the window letterboxes), so the
// projection is fixed by the camera.
//
// Which camera is drawn: of the live enabled cameras, the one with the highest
// `priority`; between equals, the first in hierarchy order (surviving objects
// first, then the running scene, parents before children). The fighter's
// camera keeps 0; a cut scene's or a duel's intro camera is raised above it,
// so it is drawn while it is live and the fighter's camera comes back when it
// is hidden or disabled. DrawnCamera() is that choice, for the window and the
// driver alike.
//
// worldToScreen puts a world point on the UI's 1280x720 reference frame (origin
// bottom-left, as UI elements are placed): a health bar over a head, the
// lock-on marker over a target. It uses the very matrices the renderer draws
// with (viewProjection()).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ViewProjection.h"

namespace engine {

class SceneManager;

struct ScreenPoint {
    Vec2 position;         // reference pixels; only meaningful when inFront
    float depth = 0;       // world units along the camera's forward from the camera
    bool inFront = false;  // beyond the near plane (behind the camera: false)
    bool onScreen = false; // inFront and inside the picture
};

class Camera : public Component {
    BK_COMPONENT(Camera)
public:
    float fieldOfViewDegrees = 50.0f;
    float nearPlane = 0.1f, farPlane = 500.0f;
    Color clearColor{0.1f, 0.1f, 0.12f, 1};
    Vec3 lightDirection{-0.4f, -1.0f, 0.6f};  // the one directional light, world space
    int priority = 0;  // the highest live enabled camera is drawn

    static constexpr int kCutScenePriority = 10;  // cut-scene and intro cameras, over the fighter's

    static constexpr float kAspect = 1280.0f / 720.0f;  // the picture's shape

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 viewProjection() const;
    ScreenPoint worldToScreen(const Vec3& world) const;

    // Whether `candidate` is drawn instead of `current` (null: none yet), when
    // `candidate` comes later in hierarchy order.
    static bool drawnBefore(const Camera* current, const Camera& candidate) {
        return !current || candidate.priority > current->priority;
    }

    // The live cameras (LiveCameras.h) are those shown.
    void onShown() override;
    void onHidden() override;
    void onDestroyed() override;

private:
    // viewProjection() as last made, and what it was made from: every health
    // bar asks for it each frame, and the camera moves once a frame at most.
    struct Made {
        unsigned long long transformVersion = ~0ull;
        float fieldOfViewDegrees = 0, nearPlane = 0, farPlane = 0;
        Mat4 matrix;
    };
    mutable Made made_;
};

// The camera drawn now (see above); null when no camera is live and enabled.
// Asks the running engine's LiveCameras, so it costs no walk of the scenes.
const Camera* DrawnCamera(const SceneManager& scenes);

}  // namespace engine
