#pragma once
// The view and projection of the 3D world, shared by the desktop renderer's 3D
// pass and by code that puts UI over the world (health bars, the lock-on
// marker), so that both agree to the last bit.
//
// Conventions: the world is left-handed (+x right, +y up, +z forward); eye
// space is OpenGL's (the camera looks down -z); clip space is OpenGL's, depth
// -1 at the near plane to 1 at the far plane. Matrices are column-major
// (m[column * 4 + row]), ready for glUniformMatrix4fv without transposing.
#include "engine/core/Math.h"

namespace engine {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    // (x, y, z, 1) through the matrix; w comes back separately.
    Vec3 transform(const Vec3& p, float* w) const;
};

// World to eye space for a camera at `position` turned by `rotation` (looking along its +z).
Mat4 ViewMatrix(const Vec3& position, const Quat& rotation);
// Perspective with a vertical field of view in degrees; aspect is width over height.
Mat4 PerspectiveMatrix(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);

}  // namespace engine
