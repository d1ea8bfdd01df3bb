#pragma once
// Where the sun's shadow map lies: a square window seen along the sun's
// light, centred near what the camera looks at. The window's axes depend on
// the sun alone, and its centre moves over the ground in whole texels, so a
// still wall's shadow edge falls on the same texels frame after frame: the
// shadows do not crawl or shimmer as the camera moves or turns.
#include "engine/core/Math.h"
#include "engine/render/ViewProjection.h"

namespace app::desktop {

struct SunShadowView {
    engine::Mat4 viewProjection;  // world to the window's clip space (x, y, z in -1..1)
    engine::Mat4 lookup;          // world to shadow-map coordinates (0..1), for the surfaces
    float texelMetres = 0;        // world units one texel covers
};

// `sunDirection`: the way its light travels. `halfExtent`: half the window's
// side, world units. `depthReach`: how far along the light, either side of
// the focus, casters and receivers are taken.
SunShadowView FitSunShadow(const engine::Vec3& sunDirection, const engine::Vec3& focus, float halfExtent,
                           int mapSize, float depthReach);

// What the camera looks at, for the window's centre: a point ahead of it on
// the level of its feet, so the window covers the fight in front, not the sky.
engine::Vec3 ShadowFocus(const engine::Vec3& cameraPosition, const engine::Vec3& cameraForward, float halfExtent);

}  // namespace app::desktop
