#pragma once
// Small value types shared by the engine's interfaces. Angles are in degrees,
// positions in world units (3D) or reference pixels (UI, 1280x720 frame).
// Axes: +y is up, +z is an object's forward, +x its right.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { x += o.x, y += o.y, z += o.z; return *this; }
    Vec3& operator-=(const Vec3& o) { x -= o.x, y -= o.y, z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s, y *= s, z *= s; return *this; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float lengthSquared() const { return x * x + y * y + z * z; }
    // The unit vector along this one; the zero vector stays zero.
    Vec3 normalized() const;
};

inline float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Vec3 scaled(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float distance(const Vec3& a, const Vec3& b) { return (a - b).length(); }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Rotation as a unit quaternion. Euler angles (degrees) are applied in the
// order z, x, y (roll, then pitch, then yaw), the usual one for characters;
// they are only for the edges (content and copied angles), never stored.
struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
    bool operator==(const Quat&) const = default;

    static Quat identity() { return {}; }
    static Quat fromEulerDegrees(const Vec3& e);
    static Quat fromAxisAngle(const Vec3& axis, float degrees);
    // Turns +z to `forward` with +y as near `up` as it can be; identity for a zero forward.
    static Quat lookRotation(const Vec3& forward, const Vec3& up = {0, 1, 0});
    // The shortest turn that takes direction `from` to direction `to`.
    static Quat fromTo(const Vec3& from, const Vec3& to);

    Quat operator*(const Quat& o) const;
    Vec3 rotate(const Vec3& v) const;
    Quat inverse() const { return {w, -x, -y, -z}; }  // unit quaternions only
    Quat normalized() const;
    Vec3 toEulerDegrees() const;
    Vec3 forward() const { return rotate({0, 0, 1}); }
    Vec3 right() const { return rotate({1, 0, 0}); }
    Vec3 up() const { return rotate({0, 1, 0}); }
};

// Small and called everywhere (the animation pass, the transforms): inline.
inline Vec3 Vec3::normalized() const {
    float len = length();
    return len > 1e-12f ? *this / len : Vec3{};
}

inline Quat Quat::operator*(const Quat& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

inline Vec3 Quat::rotate(const Vec3& v) const {
    // v + 2w(q x v) + 2 q x (q x v), the cheap form of q v q*.
    Vec3 q{x, y, z};
    Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

inline Quat Quat::normalized() const {
    float len = std::sqrt(w * w + x * x + y * y + z * z);
    if (len < 1e-12f) return {};
    return {w / len, x / len, y / len, z / len};
}

// Spherical interpolation along the shorter arc.
Quat slerp(const Quat& a, const Quat& b, float t);
// The angle in degrees between two rotations.
float angleBetween(const Quat& a, const Quat& b);

}  // namespace engine
