#pragma once
// Position, rotation and scale of an object relative to its parent, and the
// world pose worked out through the parent chain.
//
// - Rotation is a quaternion. Euler angles (degrees, order z, x, y) exist only
//   at the edges: content that places things by angle, and the places that copy
//   an object's angles to another.
// - The world pose is cached and worked out again only after this object's or
//   an ancestor's local pose changed, or the object moved to another parent.
//   Invariant: a dirty object's descendants are all dirty too, so marking stops
//   at the first one that already is.
// - Scale is kept per axis and applied before rotation; world scale under a
//   rotated, non-uniformly scaled parent is approximated by the product of the
//   scales (as the renderer draws it).
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Local pose, relative to the parent.
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.toEulerDegrees(); }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(Quat::fromEulerDegrees(degrees)); }
    void setLocalScale(const Vec3& s);
    void setLocalPose(const Vec3& p, const Quat& q);

    // World pose.
    Vec3 worldPosition() const;
    Quat worldRotation() const;
    Vec3 worldScale() const;
    void setWorldPosition(const Vec3& p);
    void setWorldRotation(const Quat& q);
    void setWorldPose(const Vec3& p, const Quat& q);

    Vec3 forward() const { return worldRotation().forward(); }
    Vec3 right() const { return worldRotation().right(); }
    Vec3 up() const { return worldRotation().up(); }
    // A point or direction given in this object's frame, in world space, and back.
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const { return worldRotation().rotate(local); }
    Vec3 inverseTransformDirection(const Vec3& world) const { return worldRotation().inverse().rotate(world); }

    // Counts every change of this object's world pose (its own or an
    // ancestor's); a reader that cached something derived from the pose
    // compares it with the count it saw.
    unsigned long long version() const;

private:
    friend class GameObject;
    void markDirty();  // this object and its subtree
    void refresh() const;

    GameObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    mutable bool dirty_ = true;
    mutable Vec3 worldPosition_{};
    mutable Quat worldRotation_{};
    mutable Vec3 worldScale_{1, 1, 1};
    mutable unsigned long long version_ = 0;
};

}  // namespace engine
