#pragma once
// Position and rotation of an object relative to its parent. World values are
// worked out through the parent chain when asked for.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition{};
    Vec3 localEulerAngles{};  // degrees
    Vec3 localScale{1, 1, 1};

    Quat localRotation() const { return Quat::fromEulerDegrees(localEulerAngles); }
    Quat worldRotation() const;
    Vec3 worldPosition() const;
    void setWorldPosition(const Vec3& p);
    void setWorldRotation(const Quat& q);
    Vec3 forward() const { return worldRotation().rotate({0, 0, 1}); }

private:
    GameObject& owner_;
};

}  // namespace engine
