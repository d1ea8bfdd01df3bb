/*
 * Builds, converts and blends rotations held as quaternions in w, x, y, z order. Angles go in and
 * come out in degrees, with radians used only inside. Much of the code guards the cases where a
 * formula loses its axis or would divide by almost zero.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
Quat axisAngle(float ax, float ay, float az, float degrees) {
    // A quaternion holds half the angle: 90 degrees about y gives cos 45 and sin 45, so {0.707, 0,
    // 0.707, 0}. The axis must have unit length.
    float h = degrees * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {std::cos(h), ax * s, ay * s, az * s};
}
}  // namespace

Quat Quat::fromEulerDegrees(const Vec3& e) {
    return axisAngle(0, 1, 0, e.y) * axisAngle(1, 0, 0, e.x) * axisAngle(0, 0, 1, e.z);
}

Quat Quat::fromAxisAngle(const Vec3& axis, float degrees) {
    Vec3 a = axis.normalized();
    return axisAngle(a.x, a.y, a.z, degrees);
}

Quat Quat::lookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = forward.normalized();
    if (f.lengthSquared() == 0) return {};
    Vec3 r = cross(up, f).normalized();
    if (r.lengthSquared() == 0) r = cross(Vec3{0, 0, 1}, f).normalized();  // looking straight up or down
    if (r.lengthSquared() == 0) r = {1, 0, 0};
    Vec3 u = cross(f, r);
    // Rotation matrix with columns r, u, f to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    // The branches pick a large component to divide by, s being four times that component. Looking
    // along +x with y up gives trace 1 and s 2.83, hence w and y of 0.707: a quarter turn about y.
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {0.25f * s, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {(m21 - m12) / s, 0.25f * s, (m01 + m10) / s, (m02 + m20) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m02 - m20) / s, (m01 + m10) / s, 0.25f * s, (m12 + m21) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25f * s};
    }
    return q.normalized();
}

Quat Quat::fromTo(const Vec3& from, const Vec3& to) {
    Vec3 a = from.normalized(), b = to.normalized();
    float d = dot(a, b);
    if (d > 0.999999f) return {};
    if (d < -0.999999f) {
        // For opposite directions the cross product vanishes, so any perpendicular axis serves; y
        // replaces x when a lies along x.
        Vec3 axis = cross(Vec3{1, 0, 0}, a);
        if (axis.lengthSquared() < 1e-6f) axis = cross(Vec3{0, 1, 0}, a);
        return fromAxisAngle(axis, 180);
    }
    Vec3 c = cross(a, b);
    // Normalising {1 + cos, sin * axis} yields the half angle without trigonometry: at 90 degrees,
    // {1, axis} becomes 0.707 of each.
    return Quat{1 + d, c.x, c.y, c.z}.normalized();
}

Vec3 Quat::toEulerDegrees() const {
    // Inverse of fromEulerDegrees (y * x * z order).
    float sinx = 2.0f * (w * x - y * z);
    // Rounding can push the value just past 1, where asin gives NaN.
    sinx = std::fmax(-1.0f, std::fmin(1.0f, sinx));
    float ex = std::asin(sinx);
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    return {ex / kDegToRad, ey / kDegToRad, ez / kDegToRad};
}

Quat slerp(const Quat& a, const Quat& b0, float t) {
    Quat b = b0;
    float d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (d < 0) {  // the shorter arc
        b = {-b.w, -b.x, -b.y, -b.z};
        d = -d;
    }
    // Here the sine used as divisor below nears zero.
    if (d > 0.9995f) {  // nearly the same: a normalised lerp is exact enough
        return Quat{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}
            .normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb};
}

float angleBetween(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, so the sign is dropped and the result
    // stays within 0 to 180.
    float d = std::fabs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
    return 2.0f * std::acos(std::min(1.0f, d)) / kDegToRad;
}

}  // namespace engine
