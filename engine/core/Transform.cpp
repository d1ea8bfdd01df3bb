/*
 * Stores local poses and derives world poses lazily. Setters change only local values and mark the
 * subtree dirty; world getters call refresh, which recomputes from the parent chain when needed.
 * World setters convert the value into the parent's frame and go through the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vec3 divided(const Vec3& v, const Vec3& s) {
    // A zero scale has no inverse, so that axis yields 0 instead of infinity or NaN.
    auto safe = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}
}  // namespace

void Transform::markDirty() {
    if (dirty_) return;  // its subtree is dirty already
    dirty_ = true;
    for (auto& ch : owner_.children()) ch->transform().markDirty();
}

void Transform::refresh() const {
    if (!dirty_) return;
    const GameObject* parent = owner_.parent();
    if (!parent) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        const Transform& pt = parent->transform();
        // Recurses upward until it meets a clean ancestor, so the parent's cached values are
        // current before use.
        pt.refresh();
        worldRotation_ = (pt.worldRotation_ * localRotation_).normalized();
        // With an unrotated parent at x = 1 and scale 2, local x = 3 lands at 1 + 3 * 2 = 7.
        worldPosition_ = pt.worldPosition_ + pt.worldRotation_.rotate(scaled(localPosition_, pt.worldScale_));
        worldScale_ = scaled(pt.worldScale_, localScale_);
    }
    // Counts recomputations, so several local changes between two reads raise it by one.
    ++version_;
    dirty_ = false;
}

unsigned long long Transform::version() const {
    // Without this a pending change would not be counted yet.
    refresh();
    return version_;
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = q.normalized();
    markDirty();
}

void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    markDirty();
}

void Transform::setLocalPose(const Vec3& p, const Quat& q) {
    localPosition_ = p;
    localRotation_ = q.normalized();
    markDirty();
}

Vec3 Transform::worldPosition() const {
    refresh();
    return worldPosition_;
}

Quat Transform::worldRotation() const {
    refresh();
    return worldRotation_;
}

Vec3 Transform::worldScale() const {
    refresh();
    return worldScale_;
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    refresh();
    return worldPosition_ + worldRotation_.rotate(scaled(local, worldScale_));
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    refresh();
    // Undoes transformPoint in reverse order: translation, rotation, then scale.
    return divided(worldRotation_.inverse().rotate(world - worldPosition_), worldScale_);
}

void Transform::setWorldPosition(const Vec3& p) {
    const GameObject* parent = owner_.parent();
    setLocalPosition(parent ? parent->transform().inverseTransformPoint(p) : p);
}

void Transform::setWorldRotation(const Quat& q) {
    const GameObject* parent = owner_.parent();
    setLocalRotation(parent ? parent->transform().worldRotation().inverse() * q : q);
}

void Transform::setWorldPose(const Vec3& p, const Quat& q) {
    const GameObject* parent = owner_.parent();
    if (!parent) return setLocalPose(p, q);
    const Transform& pt = parent->transform();
    setLocalPose(pt.inverseTransformPoint(p), pt.worldRotation().inverse() * q);
}

}  // namespace engine
