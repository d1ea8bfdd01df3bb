#pragma once
// Where the sun's shadow map lies: a square window seen along the sun's
// light, centred near what the camera looks at. The window's axes depend on
// the sun alone, and its centre moves over the ground in steps of whole
// texels, so a still wall's shadow edge falls on the same texels frame after
// frame: the shadows do not crawl or shimmer as the camera moves or turns.
// While the window stays put its matrices are exactly the same, so what the
// still shapes cast can be kept from one frame to the next.
#include "engine/core/Math.h"
#include "engine/render/ViewProjection.h"

namespace app::desktop {

struct SunShadowView {
    engine::Mat4 viewProjection;  // world to the window's clip space (x, y, z in -1..1)
    engine::Mat4 lookup;          // world to shadow-map coordinates (0..1), for the surfaces
    float texelMetres = 0;        // world units one texel covers
    int window[3] = {0, 0, 0};    // where the window stands, in steps (across, up, along the light)
    bool sameWindow(const SunShadowView& o) const {
        return window[0] == o.window[0] && window[1] == o.window[1] && window[2] == o.window[2];
    }
};

// `sunDirection`: the way its light travels. `halfExtent`: half the window's
// side, world units. `depthReach`: how far along the light, either side of
// the focus, casters and receivers are taken. `stepTexels`: how far the
// window moves at a time (across; along the light it moves an eighth of the reach).
SunShadowView FitSunShadow(const engine::Vec3& sunDirection, const engine::Vec3& focus, float halfExtent,
                           int mapSize, float depthReach, int stepTexels = 1);

// What the camera looks at, for the window's centre: a point ahead of it on
// the level of its feet, so the window covers the fight in front, not the sky.
engine::Vec3 ShadowFocus(const engine::Vec3& cameraPosition, const engine::Vec3& cameraForward, float halfExtent);

}  // namespace app::desktop
