/*
 * Turns a camera's transform and lens fields into matrices, and world points into UI reference
 * pixels. worldToScreen goes through viewProjection, which rebuilds its cached product only when
 * an input differs. The component callbacks keep the running engine's camera list current, and
 * DrawnCamera picks from it.
 */
#include "engine/render/Camera.h"

#include "engine/core/Current.h"
#include "engine/core/GameObject.h"
#include "engine/render/LiveCameras.h"
#include "engine/ui/UiRect.h"

namespace engine {

Mat4 Camera::viewMatrix() const {
    const Transform& t = gameObject().transform();
    return ViewMatrix(t.worldPosition(), t.worldRotation());
}

Mat4 Camera::projectionMatrix() const { return PerspectiveMatrix(fieldOfViewDegrees, kAspect, nearPlane, farPlane); }

Mat4 Camera::viewProjection() const {
    const unsigned long long v = gameObject().transform().version();
    // A new input to either matrix must join this test and Made, or a stale product is returned.
    if (v != made_.transformVersion || fieldOfViewDegrees != made_.fieldOfViewDegrees ||
        nearPlane != made_.nearPlane || farPlane != made_.farPlane)
        made_ = {v, fieldOfViewDegrees, nearPlane, farPlane, projectionMatrix() * viewMatrix()};
    return made_.matrix;
}

ScreenPoint Camera::worldToScreen(const Vec3& world) const {
    const Transform& t = gameObject().transform();
    ScreenPoint s;
    s.depth = dot(world - t.worldPosition(), t.forward());
    s.inFront = s.depth > nearPlane;
    float w = 0;
    Vec3 clip = viewProjection().transform(world, &w);
    // Dividing by a w of zero or less would blow up or mirror the point, so position keeps its
    // default and onScreen stays false; depth is already set.
    if (!s.inFront || w <= 0) return s;
    const float x = clip.x / w, y = clip.y / w;
    s.position = {(x * 0.5f + 0.5f) * UiRect::kReferenceWidth, (y * 0.5f + 0.5f) * UiRect::kReferenceHeight};
    s.onScreen = x >= -1 && x <= 1 && y >= -1 && y <= 1;
    return s;
}

void Camera::onShown() {
    if (engineRunning()) liveCameras().add(*this);
}

void Camera::onHidden() {
    if (engineRunning()) liveCameras().remove(*this);
}

void Camera::onDestroyed() {
    // Harmless after onHidden: removing an absent camera does nothing.
    if (engineRunning()) liveCameras().remove(*this);
}

const Camera* DrawnCamera(const SceneManager& scenes) { return engineRunning() ? liveCameras().drawn(scenes) : nullptr; }

}  // namespace engine
