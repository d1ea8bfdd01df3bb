#pragma once
// The light and air of a scene, drawn by the desktop renderer's world pass;
// headless runs ignore it. The first live one in the running scenes counts, so
// a level sets it once and every camera it switches to (the fighter's, a cut
// scene's) sees the same sun.
//
// - background Sky: a gradient from `horizon` to `zenith` with the sun's disc
//   where its light comes from, and distant shapes fade toward the horizon
//   colour. ClearColor: indoors (the dungeon), the camera's clear colour is
//   the background and distant shapes fade into it.
// - The sun lights every shape along `sunDirection` and, with `sunShadows`,
//   casts shadows (the quality level may turn them off).
// - A scene with no Environment is drawn as the menus' models are: the
//   camera's own light, a fixed ambient, no fog and no shadows.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Environment : public Component {
    BK_COMPONENT(Environment)
public:
    enum class Background { Sky, ClearColor };

    Background background = Background::Sky;
    Color zenith{0.30f, 0.48f, 0.78f, 1};   // straight up
    Color horizon{0.74f, 0.80f, 0.86f, 1};  // at eye level; the fog's colour under the sky

    Vec3 sunDirection{-0.42f, -0.72f, 0.55f};  // the way the light travels, world space
    Color sunColor{1.0f, 0.93f, 0.80f, 1};
    float sunIntensity = 1.05f;                // 0: no sun (a dungeon lit by torches alone)
    bool sunShadows = true;

    // The light from everywhere: from above (the sky) and from below (the ground).
    Color ambientSky{0.36f, 0.41f, 0.50f, 1};
    Color ambientGround{0.22f, 0.19f, 0.16f, 1};

    // World units at which the fog hides half of what lies behind it; 0: no fog.
    float fogHalfDistance = 90.0f;
};

}  // namespace engine
