#pragma once
// Small value types shared by the engine's interfaces. Angles are in degrees,
// positions in world units (3D) or reference pixels (UI, 1280x720 frame).
namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Rotation as a unit quaternion; built from Euler angles in degrees applied
// in the order z, x, y (roll, pitch, yaw), the usual one for characters.
struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
    static Quat fromEulerDegrees(const Vec3& e);
    Quat operator*(const Quat& o) const;
    Vec3 rotate(const Vec3& v) const;
    Vec3 toEulerDegrees() const;
};

}  // namespace engine
