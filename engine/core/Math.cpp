#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
Quat axisAngle(float ax, float ay, float az, float degrees) {
    float h = degrees * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {std::cos(h), ax * s, ay * s, az * s};
}
}  // namespace

Quat Quat::fromEulerDegrees(const Vec3& e) {
    return axisAngle(0, 1, 0, e.y) * axisAngle(1, 0, 0, e.x) * axisAngle(0, 0, 1, e.z);
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

Vec3 Quat::rotate(const Vec3& v) const {
    Quat p{0, v.x, v.y, v.z};
    Quat inv{w, -x, -y, -z};
    Quat r = (*this) * p * inv;
    return {r.x, r.y, r.z};
}

Vec3 Quat::toEulerDegrees() const {
    // Inverse of fromEulerDegrees (y * x * z order).
    float sinx = 2.0f * (w * x - y * z);
    sinx = std::fmax(-1.0f, std::fmin(1.0f, sinx));
    float ex = std::asin(sinx);
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    return {ex / kDegToRad, ey / kDegToRad, ez / kDegToRad};
}

}  // namespace engine
