#include "app/desktop/Frustum.h"

#include <cmath>

namespace app::desktop {

Frustum::Frustum(const engine::Mat4& m) {
    // Each plane is the last row of the matrix plus or minus one of the others
    // (clip space: -w <= x, y, z <= w).
    for (int i = 0; i < 3; ++i)
        for (int sign = 0; sign < 2; ++sign) {
            float* p = planes_[i * 2 + sign];
            float s = sign ? -1.0f : 1.0f;
            for (int c = 0; c < 4; ++c) p[c] = m.at(3, c) + s * m.at(i, c);
            float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (len > 0)
                for (int c = 0; c < 4; ++c) p[c] /= len;
        }
}

bool Frustum::mayContain(const Bounds& b) const {
    if (b.empty()) return false;
    for (const auto& p : planes_) {
        // The box's corner furthest along the plane's normal.
        float x = p[0] >= 0 ? b.max.x : b.min.x, y = p[1] >= 0 ? b.max.y : b.min.y, z = p[2] >= 0 ? b.max.z : b.min.z;
        if (p[0] * x + p[1] * y + p[2] * z + p[3] < 0) return false;
    }
    return true;
}

}  // namespace app::desktop
