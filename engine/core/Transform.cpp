#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Quat Transform::worldRotation() const {
    Quat q = localRotation();
    for (GameObject* p = owner_.parent(); p; p = p->parent()) q = p->transform().localRotation() * q;
    return q;
}

Vec3 Transform::worldPosition() const {
    GameObject* p = owner_.parent();
    if (!p) return localPosition;
    const Transform& pt = p->transform();
    Vec3 scaled{localPosition.x * pt.localScale.x, localPosition.y * pt.localScale.y,
                localPosition.z * pt.localScale.z};
    return pt.worldPosition() + pt.worldRotation().rotate(scaled);
}

void Transform::setWorldPosition(const Vec3& p) {
    GameObject* parent = owner_.parent();
    if (!parent) {
        localPosition = p;
        return;
    }
    const Transform& pt = parent->transform();
    Quat inv = pt.worldRotation();
    inv.x = -inv.x, inv.y = -inv.y, inv.z = -inv.z;
    Vec3 local = inv.rotate(p - pt.worldPosition());
    localPosition = {local.x / pt.localScale.x, local.y / pt.localScale.y, local.z / pt.localScale.z};
}

void Transform::setWorldRotation(const Quat& q) {
    GameObject* parent = owner_.parent();
    if (!parent) {
        localEulerAngles = q.toEulerDegrees();
        return;
    }
    Quat inv = parent->transform().worldRotation();
    inv.x = -inv.x, inv.y = -inv.y, inv.z = -inv.z;
    localEulerAngles = (inv * q).toEulerDegrees();
}

}  // namespace engine
