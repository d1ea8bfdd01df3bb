#include "app/desktop/SunShadow.h"

#include <algorithm>
#include <cmath>

namespace app::desktop {

using engine::Mat4;
using engine::Vec3;

SunShadowView FitSunShadow(const Vec3& sunDirection, const Vec3& focus, float halfExtent, int mapSize,
                           float depthReach, int stepTexels) {
    Vec3 forward = sunDirection.normalized();
    if (forward.lengthSquared() == 0) forward = {0, -1, 0};
    // The window's axes: fixed for a fixed sun, whatever the camera does.
    Vec3 hint = std::fabs(forward.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    Vec3 right = cross(hint, forward).normalized();
    Vec3 up = cross(forward, right);

    SunShadowView view;
    view.texelMetres = 2 * halfExtent / static_cast<float>(mapSize);
    // The centre in the window's axes, moved in whole steps of whole texels.
    const float step = view.texelMetres * static_cast<float>(std::max(1, stepTexels)), depthStep = depthReach / 8;
    for (int i = 0; i < 3; ++i) {
        const Vec3& axis = i == 0 ? right : i == 1 ? up : forward;
        view.window[i] = static_cast<int>(std::lround(dot(focus, axis) / (i < 2 ? step : depthStep)));
    }
    const float cx = static_cast<float>(view.window[0]) * step, cy = static_cast<float>(view.window[1]) * step;
    const float cz = static_cast<float>(view.window[2]) * depthStep;

    Mat4& m = view.viewProjection;
    const float sx = 1 / halfExtent, sz = 1 / depthReach;
    m.at(0, 0) = right.x * sx, m.at(0, 1) = right.y * sx, m.at(0, 2) = right.z * sx, m.at(0, 3) = -cx * sx;
    m.at(1, 0) = up.x * sx, m.at(1, 1) = up.y * sx, m.at(1, 2) = up.z * sx, m.at(1, 3) = -cy * sx;
    m.at(2, 0) = forward.x * sz, m.at(2, 1) = forward.y * sz, m.at(2, 2) = forward.z * sz, m.at(2, 3) = -cz * sz;
    m.at(3, 0) = 0, m.at(3, 1) = 0, m.at(3, 2) = 0, m.at(3, 3) = 1;

    Mat4 bias;  // -1..1 to 0..1
    for (int i = 0; i < 3; ++i) bias.at(i, i) = 0.5f, bias.at(i, 3) = 0.5f;
    view.lookup = bias * m;
    return view;
}

Vec3 ShadowFocus(const Vec3& cameraPosition, const Vec3& cameraForward, float halfExtent) {
    Vec3 flat{cameraForward.x, 0, cameraForward.z};
    flat = flat.lengthSquared() > 1e-6f ? flat.normalized() : Vec3{0, 0, 1};
    // Ahead by a little under half the window: what is behind the camera and
    // close by still casts onto what it sees.
    Vec3 ahead = cameraPosition + flat * (halfExtent * 0.55f);
    return {ahead.x, cameraPosition.y - 1.5f, ahead.z};
}

}  // namespace app::desktop
