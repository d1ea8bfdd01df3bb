#pragma once
// The world pass's GLSL. One surface shader, compiled in variants: for moving
// shapes (instanced unit meshes) or the baked still geometry, and with only
// the costs the quality level pays for (shadow taps, point lights, fog,
// textures) compiled in, so the software renderer never runs a branch it
// does not need. Each variant is built the first time it is asked for.
//
// Materials are data, not branches: a table of tile size, shine and metal per
// material and a layer of the materials' texture array each, so one draw
// mixes every material.
#include "app/desktop/GlApi.h"

#include <map>
#include <tuple>

namespace engine {
class Log;
}

namespace app::desktop {

struct SurfaceVariant {
    bool still = false;  // baked world-space vertices; else instanced unit meshes
    int shadowTaps = 0;  // 0: no shadow map
    int pointLights = 0;  // exactly this many torches
    bool fog = false;
    bool textures = false;
    auto key() const { return std::tie(still, shadowTaps, pointLights, fog, textures); }
    bool operator<(const SurfaceVariant& o) const { return key() < o.key(); }
};

struct SurfaceProgram {
    GLuint id = 0;
    GLint viewProj = -1, eye = -1, sunDir = -1, sunColor = -1, sunSpecular = -1, ambientSky = -1,
          ambientGround = -1, rim = -1, rimColor = -1, fogColor = -1, fogSun = -1, fogRate = -1,
          shadowMatrix = -1, shadowOffset = -1, shadowTexel = -1, shadowMap = -1, materials = -1, lightPos = -1,
          lightColor = -1;
};

struct DepthProgram {
    GLuint id = 0;
    GLint viewProj = -1;
};

struct SkyProgram {
    GLuint id = 0;
    GLint eyeBasis = -1, zenith = -1, horizon = -1, sunDir = -1, sunColor = -1;
};

class WorldShaders {
public:
    explicit WorldShaders(engine::Log& log) : log_(log) {}
    ~WorldShaders();
    WorldShaders(const WorldShaders&) = delete;
    WorldShaders& operator=(const WorldShaders&) = delete;

    // id 0 when the variant does not build (logged once).
    const SurfaceProgram& surface(const SurfaceVariant& variant);
    const DepthProgram& depth(bool still);
    const SkyProgram& sky();

private:
    engine::Log& log_;
    std::map<SurfaceVariant, SurfaceProgram> surfaces_;
    DepthProgram depth_[2];
    bool depthBuilt_[2] = {false, false};
    SkyProgram sky_;
    bool skyBuilt_ = false;
};

}  // namespace app::desktop
