#include "kit/camera/ThirdPersonCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/core/KitLayers.h"
#include "kit/lockon/LockOn.h"

namespace kit {

namespace {
constexpr float kDeg = 180.0f / 3.14159265f;
constexpr float kEaseOutSpeed = 4;  // metres per second back out once a wall is passed
constexpr float kLockedFollow = 5;  // per second, the locked camera swinging behind the fighter

float YawOf(const engine::Vec3& v) { return std::atan2(v.x, v.z) * kDeg; }

float EaseAngle(float from, float to, float k) { return from + std::remainder(to - from, 360.0f) * k; }
}  // namespace

ThirdPersonCamera* ThirdPersonCamera::Main() {
    const auto& shown = engine::scenes().live<ThirdPersonCamera>();
    return shown.empty() ? nullptr : shown.front();
}

void ThirdPersonCamera::onShown() { listing_.join(engine::scenes().registry<ThirdPersonCamera>(), *this); }

void ThirdPersonCamera::onHidden() { listing_.leave(); }

void ThirdPersonCamera::SetTarget(engine::GameObject& newTarget) {
    target = newTarget;
    yaw_ = YawOf(newTarget.transform().forward());
    placed_ = false;
}

void ThirdPersonCamera::SetCameraStateList(const CameraStateList& list) { cameraStateList = list; }

const CameraState& ThirdPersonCamera::State() const {
    static const CameraState fallback;
    std::string name = currentStateName;
    if (engine::GameObject* t = target.get()) {
        if (auto* lock = t->getComponent<LockOn>(); lock && lock->currentTarget()) name = "LockOn";
        else if (auto* cc = t->getComponent<ThirdPersonController>(); cc && cc->isClimbing()) name = "Climb";
    }
    const CameraState* s = cameraStateList.find(name);
    return s ? *s : fallback;
}

void ThirdPersonCamera::Orbit(float yawDegrees, float pitchDegrees) {
    const CameraState& s = State();
    if (!lockCamera) yaw_ += yawDegrees;
    pitch_ = std::clamp(pitch_ + pitchDegrees, s.minPitch, s.maxPitch);
}

void ThirdPersonCamera::onFirstUpdate() {
    if (engine::GameObject* t = target.get()) yaw_ = YawOf(t->transform().forward());
    pitch_ = State().defaultPitch;
    Snap();
}

void ThirdPersonCamera::Snap() { Place(0, true); }

void ThirdPersonCamera::onUpdate() {
    const float dt = engine::time().unscaledDeltaTime();
    engine::Input& in = engine::input();
    Orbit(in.getAxis(lookXAxis) * sensitivity, -in.getAxis(lookYAxis) * sensitivity);
    if (engine::GameObject* t = target.get()) {
        if (auto* lock = t->getComponent<LockOn>(); lock && lock->currentTarget()) {
            // Frame both: look past the fighter at its target.
            engine::Vec3 to = lock->currentTarget()->position() - t->transform().worldPosition();
            if (to.x * to.x + to.z * to.z > 0.01f) yaw_ = EaseAngle(yaw_, YawOf(to), 1 - std::exp(-lockOnTurnSpeed * dt));
        } else if (lockCamera) {
            yaw_ = EaseAngle(yaw_, YawOf(t->transform().forward()), 1 - std::exp(-kLockedFollow * dt));
        }
    }
    Place(dt, !placed_);
}

void ThirdPersonCamera::Place(float dt, bool snap) {
    engine::GameObject* t = target.get();
    if (!t) return;
    const CameraState& s = State();
    pitch_ = std::clamp(pitch_, s.minPitch, s.maxPitch);
    const engine::Quat rotation = engine::Quat::fromEulerDegrees({pitch_, yaw_, 0});
    const engine::Vec3 forward = rotation.forward();
    engine::Vec3 across = rotation.right();
    across.y = 0;
    across = across.normalized();
    const engine::Vec3 wanted = t->transform().worldPosition() + engine::Vec3{0, s.height, 0} + across * s.right;
    pivot_ = snap ? wanted : lerp(pivot_, wanted, 1 - std::exp(-s.followSmooth * dt));

    engine::QueryFilter filter;
    filter.mask = SightBlockers();
    filter.ignore = t;
    float allowed = s.distance;
    if (auto hit = engine::physics().sphereCast(pivot_, collisionRadius, -forward, s.distance, filter))
        allowed = std::max(0.3f, hit->distance - 0.05f);
    distance_ = snap || distance_ < 0 || allowed < distance_ ? allowed : std::min(allowed, distance_ + kEaseOutSpeed * dt);
    gameObject().transform().setWorldPose(pivot_ - forward * distance_, rotation);
    if (auto* cam = gameObject().getComponent<engine::Camera>())
        cam->fieldOfViewDegrees = snap ? s.fieldOfView
                                       : cam->fieldOfViewDegrees + (s.fieldOfView - cam->fieldOfViewDegrees) *
                                                                      (1 - std::exp(-4 * dt));
    placed_ = true;
}

}  // namespace kit
