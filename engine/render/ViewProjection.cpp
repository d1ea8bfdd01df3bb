/*
 * Builds the view and perspective matrices and the arithmetic to combine and apply them. A point
 * goes through the view first, then the projection, and the caller divides by w.
 */
#include "engine/render/ViewProjection.h"

#include <cmath>

namespace engine {

// The right-hand matrix acts on a point first, hence projection * view.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, c);
            r.at(row, c) = sum;
        }
    return r;
}

Vec3 Mat4::transform(const Vec3& p, float* w) const {
    Vec3 out{at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
             at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
             at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    if (w) *w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    return out;
}

Mat4 ViewMatrix(const Vec3& position, const Quat& rotation) {
    // Eye space takes the camera's right, up and the reverse of its forward as axes.
    const Vec3 right = rotation.rotate({1, 0, 0}), up = rotation.rotate({0, 1, 0}), fwd = rotation.rotate({0, 0, 1});
    Mat4 v;
    v.at(0, 0) = right.x, v.at(0, 1) = right.y, v.at(0, 2) = right.z;
    v.at(1, 0) = up.x, v.at(1, 1) = up.y, v.at(1, 2) = up.z;
    v.at(2, 0) = -fwd.x, v.at(2, 1) = -fwd.y, v.at(2, 2) = -fwd.z;
    // Chosen so that the camera's own position lands on the origin.
    v.at(0, 3) = -dot(right, position);
    v.at(1, 3) = -dot(up, position);
    v.at(2, 3) = dot(fwd, position);
    return v;
}

Mat4 PerspectiveMatrix(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    // A 90 degree field of view gives f = 1; a narrower one gives more, which enlarges the
    // picture.
    const float f = 1.0f / std::tan(fieldOfViewDegrees * 3.14159265358979f / 180.0f / 2.0f);
    Mat4 p;
    p.at(0, 0) = f / aspect;
    p.at(1, 1) = f;
    // Needs near and far to differ. With near 1 and far 3 the terms are -2 and -3: z = -1 gives -1
    // / 1 = -1, and z = -3 gives 3 / 3 = 1.
    p.at(2, 2) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    p.at(3, 2) = -1;
    p.at(2, 3) = -(2.0f * farPlane * nearPlane) / (farPlane - nearPlane);
    // Clears the 1 a new Mat4 starts with, so w is exactly the distance ahead, -z.
    p.at(3, 3) = 0;
    return p;
}

}  // namespace engine
