#pragma once
// The 3D pass. A frame of the world, in order:
//   prepare()    the still shapes' buffers (built again only when the still
//                set changed) and the sun's shadow map, before the picture's
//                viewport is set
//   drawWorld()  the still shapes, then the moving ones (opaque, no blending),
//                the sky where nothing was drawn, then the see-through stage
//                (shapes with alpha, the F1 physics shapes)
//   drawModels() a canvas layer's models (a shop's) over a fresh depth buffer
//
// With an engine::Environment in the scene the world is lit by its sun (with
// shadows), sky and torches and fades into fog; without one, and always for
// canvas models, it has the models' look: the camera's light, a fixed
// ambient, a warm rim. Materials are textured in both; Plain stays flat
// colour. The engine's quality level sets what is paid for (RenderQuality).
#include "app/desktop/GlApi.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "app/desktop/DrawList.h"
#include "app/desktop/FragmentCount.h"
#include "app/desktop/InstanceBatch.h"
#include "app/desktop/MaterialTextures.h"
#include "app/desktop/MeshLibrary.h"
#include "app/desktop/RenderQuality.h"
#include "app/desktop/ShadowMap.h"
#include "app/desktop/StillBatch.h"
#include "app/desktop/SunShadow.h"
#include "app/desktop/WorldLights.h"
#include "app/desktop/WorldShaders.h"

namespace engine {
class Log;
}

namespace app::desktop {

// What the last frame cost, for the F1 panel and the bench.
struct WorldStats {
    int drawCalls = 0;        // into the picture, canvas models included
    int shadowDrawCalls = 0;  // into the shadow map
    size_t stillShapes = 0, stillCells = 0, stillCellsDrawn = 0, stillTriangles = 0;
    int stillBuilds = 0;      // since the start
    size_t movingShapes = 0, movingTriangles = 0;
    int lights = 0;           // torches lit
    int shadowMapSize = 0;    // 0: no shadows this frame
    int stillShadowRenders = 0;  // since the start: how often the still shapes' shadows were drawn again
};

class WorldPass {
public:
    explicit WorldPass(engine::Log& log);
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    void prepare(const DrawList& list);
    void drawWorld(const DrawList& list);
    void drawModels(const std::vector<MeshItem>& items);
    // What the picture is cleared to behind the world.
    engine::Color background(const DrawList& list) const;
    bool ok() const { return ok_; }
    const WorldStats& stats() const { return stats_; }
    // Where the stages' fragments are counted (the bench's overdraw figure).
    void setCounter(FragmentCount* counts) { counts_ = counts; }

private:
    struct Look {
        engine::Vec3 sunDir{0, -1, 0}, sunColor, sunSpecular{1, 1, 1}, ambientSky, ambientGround, rimColor;
        float rim = 0;
        engine::Vec3 fogColor, fogSun;
        float fogRate = 0;  // 0: no fog
    };
    static Look ModelLook(const engine::Vec3& lightDirection);
    Look worldLook(const DrawList& list) const;
    void setView(const engine::Camera* camera);
    // `lights`: the torches the draw sums (bits of lights_).
    SurfaceVariant variant(bool still, bool world, bool textured, uint32_t lights = 0) const;
    void useSurface(const SurfaceProgram& p, const Look& look, bool world);
    void drawSky(const DrawList& list);
    void drawShadows();
    void drawStill();
    // The torches (by their place in lights_) as bits: all, or those reaching a box.
    void setLights(const SurfaceProgram& p, uint32_t mask);
    uint32_t lightsReaching(const Bounds& box) const;

    engine::Log& log_;
    bool ok_ = false;
    WorldShaders shaders_;
    MeshLibrary meshes_;
    MaterialTextures textures_;
    // What the still shapes cast, kept while the shadow window stays put, and
    // the map the surfaces read: that, with the moving shapes' shadows added.
    ShadowMap stillShadow_, shadowMap_;
    const ShadowMap* sampled_ = &shadowMap_;
    bool copyShadows_ = false;
    SunShadowView stillShadowView_;
    engine::Vec3 stillShadowSun_;
    int stillShadowBuild_ = -1, stillShadowSize_ = 0, stillShadowRenders_ = 0;
    StillBatch still_;
    InstanceBatch opaque_, casters_, seeThrough_, debug_, models_;
    std::vector<MeshItem> opaqueItems_, seeThroughItems_;
    Bounds opaqueBounds_;
    std::vector<std::pair<uint32_t, std::vector<const StillCell*>>> groups_;
    WorldStats stats_;
    FragmentCount* counts_ = nullptr;

    // This frame.
    RenderQuality quality_;
    engine::Mat4 viewProj_;
    engine::Vec3 eye_, right_, up_, forward_;
    float tanHalfFov_ = 0.45f;
    Look look_;
    engine::Vec3 modelLight_{-0.4f, -1.0f, 0.6f};  // the camera's light, for the models' look
    bool shadows_ = false;
    bool stillTextured_ = false, opaqueTextured_ = false, seeThroughTextured_ = false;
    bool shadowMapRefused_ = false;
    GLuint skyVao_ = 0;
    SunShadowView shadowView_;
    std::vector<ShadedLight> lights_;
};

}  // namespace app::desktop
