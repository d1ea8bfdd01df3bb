#pragma once
// The six planes of a view-projection (a camera's, or the sun's shadow
// window), for keeping what lies wholly outside out of the draw.
#include "app/desktop/StillGeometry.h"
#include "engine/render/ViewProjection.h"

namespace app::desktop {

class Frustum {
public:
    explicit Frustum(const engine::Mat4& viewProjection);
    // False only when the box is wholly outside one plane (so sometimes true for
    // a box just outside a corner: drawn for nothing, never missed).
    bool mayContain(const Bounds& box) const;

private:
    float planes_[6][4];
};

}  // namespace app::desktop
