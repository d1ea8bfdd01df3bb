/*
 * Renders the 3D scene from a DrawList, with sun shadows, torches, fog and sky. prepare() does the
 * frame's groundwork: it takes the quality level and the view, sorts the moving shapes into opaque
 * and see-through batches, picks the look and the lights, and renders the shadow map. drawWorld()
 * and drawModels() then read that stored state, so they must follow it. For a surface draw,
 * variant() chooses the shader, useSurface() fills in its uniforms and setLights() adds the
 * torches. A shader that failed to build has id 0, and its draw is skipped.
 */
#include "app/desktop/WorldPass.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Log.h"

namespace app::desktop {

using engine::Vec3;

namespace {

// The sun's shadow window: half its side and how far along the light it reaches.
constexpr float kShadowHalfExtent = 22.0f;
constexpr float kShadowReach = 120.0f;
constexpr GLint kMaterialUnit = 1, kShadowUnit = 2;
// Moving parts that cover less than this many pixels across are not drawn.
constexpr float kSmallestPixels = 1.0f;

Vec3 Rgb(const engine::Color& c, float k = 1) { return {c.r * k, c.g * k, c.b * k}; }
// A negative location means the linked shader has no such uniform, and the call is skipped.
void Uniform(GLint at, const Vec3& v) {
    if (at >= 0) glUniform3f(at, v.x, v.y, v.z);
}

// The meshes are wound counter-clockwise seen from outside in the world's own
// (left-handed) axes, which the view turns into clockwise on the screen.
void CullBackFaces(bool on) {
    if (!on) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

bool AnyTextured(const std::vector<MeshItem>& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const MeshItem& m) { return m.material != engine::MeshRenderer::Material::Plain; });
}

}  // namespace

// The textures start at the default quality level's size; prepare() asks for the current one
// later. ok_ rests on the plainest surface shader alone. skyVao_ stays without attributes and
// exists because a core profile context draws nothing unless a vertex array is bound.
WorldPass::WorldPass(engine::Log& log)
    : log_(log), shaders_(log), textures_(log, QualityForLevel(engine::Engine::kDefaultQualityLevel).textureSize),
      still_(log) {
    ok_ = shaders_.surface(variant(false, false, false)).id != 0;
    copyShadows_ = ShadowMap::copyWorks();
    glGenVertexArrays(1, &skyVao_);
}

WorldPass::~WorldPass() { glDeleteVertexArrays(1, &skyVao_); }

// The fog fields keep their defaults here, so the rate is 0 and models get no fog.
WorldPass::Look WorldPass::ModelLook(const Vec3& lightDirection) {
    // The menus' models: what every shop figure and weapon was made to look good in.
    Look k;
    k.sunDir = lightDirection.normalized();
    k.sunColor = Vec3{1.0f, 0.95f, 0.87f} * 0.85f;
    k.sunSpecular = {1, 1, 1};
    k.ambientSky = {0.34f, 0.35f, 0.40f};
    k.ambientGround = {0.16f, 0.14f, 0.13f};
    k.rim = 0.22f;
    k.rimColor = {1.0f, 0.82f, 0.45f};
    return k;
}

// Needs list.environment to be set; prepare() checks that before calling. A negative sun intensity
// counts as 0, and a sun without a direction shines straight down.
WorldPass::Look WorldPass::worldLook(const DrawList& list) const {
    const engine::Environment& env = *list.environment;
    Look k;
    k.sunDir = env.sunDirection.normalized();
    if (k.sunDir.lengthSquared() == 0) k.sunDir = {0, -1, 0};
    float sun = std::max(0.0f, env.sunIntensity);
    k.sunColor = Rgb(env.sunColor, sun);
    k.sunSpecular = k.sunColor;
    k.ambientSky = Rgb(env.ambientSky);
    k.ambientGround = Rgb(env.ambientGround);
    // A faint edge of sky light keeps figures apart from what stands behind them.
    k.rim = 0.07f;
    k.rimColor = k.ambientSky;
    bool sky = env.background == engine::Environment::Background::Sky;
    k.fogColor = sky ? Rgb(env.horizon) : Rgb(background(list));
    // The same glow the sky has around the sun, so far walls melt into it.
    k.fogSun = sky ? k.sunColor * 0.12f : Vec3{};
    // The rate is the inverse of the half distance: 50 gives 0.02. Left at 0, it also makes
    // variant() pick a shader without fog.
    if (quality_.fog && env.fogHalfDistance > 0) k.fogRate = 1.0f / env.fogHalfDistance;
    return k;
}

// With a sky the horizon colour is used, otherwise the camera's clear colour, and without a camera
// a fixed dark grey.
engine::Color WorldPass::background(const DrawList& list) const {
    if (list.environment && list.environment->background == engine::Environment::Background::Sky)
        return list.environment->horizon;
    return list.camera ? list.camera->clearColor : engine::Color{0.08f, 0.075f, 0.085f, 1};
}

void WorldPass::setView(const engine::Camera* camera) {
    // The engine's own view and projection, so that what is drawn and what
    // Camera::worldToScreen says agree exactly.
    engine::Quat rotation;
    if (camera) {
        viewProj_ = camera->viewProjection();
        eye_ = camera->gameObject().transform().worldPosition();
        rotation = camera->gameObject().transform().worldRotation();
        // Dividing by 360 instead of 180 turns the full angle into half of it in radians: 60
        // degrees gives tan(30 degrees), about 0.577.
        tanHalfFov_ = std::tan(camera->fieldOfViewDegrees * 3.14159265f / 360.0f);
    } else {
        engine::Camera fallback;  // a default camera standing back from the origin
        eye_ = {0, 1, -5};
        viewProj_ = engine::PerspectiveMatrix(fallback.fieldOfViewDegrees, engine::Camera::kAspect,
                                              fallback.nearPlane, fallback.farPlane) *
                    engine::ViewMatrix(eye_, rotation);
        tanHalfFov_ = std::tan(fallback.fieldOfViewDegrees * 3.14159265f / 360.0f);
    }
    right_ = rotation.right(), up_ = rotation.up(), forward_ = rotation.forward();
}

// The shader is built for a number of torches, not for particular ones: the mask 1011 in binary
// asks for three. setLights() must then get the same mask so that it fills as many slots. With
// `world` false, shadows, torches and fog keep the variant's defaults.
SurfaceVariant WorldPass::variant(bool still, bool world, bool textured, uint32_t lights) const {
    SurfaceVariant v;
    v.still = still;
    // A draw of Plain shapes alone samples no texture.
    v.textures = textured && quality_.textureSize > 0;
    if (world) {
        v.shadowTaps = shadows_ ? quality_.shadowTaps : 0;
        v.pointLights = std::popcount(lights);
        v.fog = look_.fogRate > 0;
    }
    return v;
}

// The order matters: the view gives the eye and field of view that the size test and PickLights()
// need, and the still and opaque sets must be known before shadows are decided.
void WorldPass::prepare(const DrawList& list) {
    quality_ = QualityForLevel(list.quality);
    setView(list.camera);
    stats_ = {};
    still_.update(list.still);
    stats_.stillBuilds = still_.builds();

    opaqueItems_.clear();
    seeThroughItems_.clear();
    opaqueBounds_ = {};
    // The pixels a metre covers one metre from the eye, in the picture the
    // world is drawn into (smaller where the quality level scales it down).
    const float pixelsAtUnitDistance = 0.5f * 720.0f * quality_.pictureScale / tanHalfFov_;
    for (const MeshItem& m : list.world) {
        // A part smaller than a pixel where it stands (a distant guard's
        // buckle, a far torch's bracket) would be a flicker at most: skipped.
        float across = std::max({m.size.x, m.size.y, m.size.z});
        // Multiplying by the distance avoids dividing by zero for a part at the eye. With 800
        // pixels at one metre, a part 0.05 across covers 40: at 50 metres it is skipped (40 < 50),
        // at 30 metres it is kept.
        if (across * pixelsAtUnitDistance < kSmallestPixels * distance(m.position, eye_)) continue;
        bool opaque = m.color.a >= 1.0f;
        (opaque ? opaqueItems_ : seeThroughItems_).push_back(m);
        // See-through shapes stay out of the bounds, because their draw takes the full set of
        // torches without testing a box.
        if (!opaque) continue;
        float r = 0.5f * std::max({m.size.x, m.size.y, m.size.z});
        opaqueBounds_.add(m.position - Vec3{r, r, r});
        opaqueBounds_.add(m.position + Vec3{r, r, r});
    }
    DetailPicker detail{eye_, pixelsAtUnitDistance};
    opaque_.upload(opaqueItems_, detail);
    // Shadows need no round silhouettes: the coarsest meshes cast them.
    casters_.upload(opaqueItems_, DetailPicker{eye_, 1e-3f});
    seeThrough_.upload(seeThroughItems_, detail);
    debug_.upload(list.debugShapes);
    stats_.stillShapes = still_.shapes();
    stats_.stillCells = still_.cells();
    stats_.stillTriangles = still_.triangles();
    stats_.movingShapes = list.world.size();
    stats_.movingTriangles = opaque_.triangles(meshes_) + seeThrough_.triangles(meshes_);

    // Kept for the whole frame: drawModels() and the debug shapes use this light even when the
    // world has an environment.
    modelLight_ = list.camera ? list.camera->lightDirection : engine::Vec3{-0.4f, -1.0f, 0.6f};
    look_ = list.environment ? worldLook(list) : ModelLook(modelLight_);
    lights_ = PickLights(list.lights, eye_, quality_.pointLights, list.seconds);
    stats_.lights = static_cast<int>(lights_.size());
    stillTextured_ = AnyTextured(list.still);
    opaqueTextured_ = AnyTextured(opaqueItems_);
    seeThroughTextured_ = AnyTextured(seeThroughItems_);
    if (quality_.textureSize > 0 && (stillTextured_ || opaqueTextured_ || seeThroughTextured_))
        textures_.ensure(quality_.textureSize, quality_.trilinear);

    const engine::Environment* env = list.environment;
    // Shadows need a sun that casts them, a quality level with a shadow map, a camera to place the
    // window around, and at least one shape to cast something.
    shadows_ = env && env->sunShadows && env->sunIntensity > 0 && quality_.shadowMapSize > 0 && list.camera &&
               (still_.shapes() || !opaqueItems_.empty());
    // The second map is needed only where copying works; there, both must get the requested size.
    if (shadows_ && (!shadowMap_.resize(quality_.shadowMapSize) ||
                     (copyShadows_ && !stillShadow_.resize(quality_.shadowMapSize)))) {
        if (!shadowMapRefused_) log_.line("desktop: the driver refuses a shadow map; the sun casts no shadows");
        shadowMapRefused_ = true;
        // Clearing this makes variant() ask for zero shadow taps, so the frame goes on without
        // shadows. The refusal is logged once, though resizing is tried again on later frames.
        shadows_ = false;
    }
    if (shadows_) {
        FragmentCount::Scope counted(counts_, FragmentCount::ShadowMap);
        drawShadows();
    }
    stats_.stillShadowRenders = stillShadowRenders_;
}

void WorldPass::drawShadows() {
    stats_.shadowMapSize = shadowMap_.size();
    // The window moves an eighth of its side at a time, so what the still
    // shapes cast is drawn again only now and then.
    shadowView_ = FitSunShadow(look_.sunDir, ShadowFocus(eye_, forward_, kShadowHalfExtent), kShadowHalfExtent,
                               shadowMap_.size(), kShadowReach, shadowMap_.size() / 8);
    // Still and moving shapes use different depth programs; if one failed to build, the other kind
    // still casts its shadows.
    auto casters = [&](bool still, bool moving) {
        if (still) {
            const DepthProgram& p = shaders_.depth(true);
            if (p.id) {
                glUseProgram(p.id);
                glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, shadowView_.viewProjection.m);
                stats_.shadowDrawCalls += still_.draw(Frustum(shadowView_.viewProjection), eye_);
            }
        }
        if (moving && !casters_.empty()) {
            const DepthProgram& p = shaders_.depth(false);
            if (p.id) {
                glUseProgram(p.id);
                glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, shadowView_.viewProjection.m);
                stats_.shadowDrawCalls += casters_.draw(meshes_);
            }
        }
    };
    CullBackFaces(true);
    if (!copyShadows_) {
        shadowMap_.begin();
        casters(true, true);
        shadowMap_.end();
        sampled_ = &shadowMap_;
    } else {
        // The kept map is out of date as soon as one of these differs: the window, the build of
        // the still set, the sun's direction or the map's size. All four are recorded after a
        // redraw; a value left out there would cause a redraw on each frame.
        bool stale = !shadowView_.sameWindow(stillShadowView_) || stillShadowBuild_ != still_.builds() ||
                     !(stillShadowSun_ == look_.sunDir) || stillShadow_.size() != stillShadowSize_;
        if (stale) {
            stillShadow_.begin();
            casters(true, false);
            stillShadow_.end();
            stillShadowView_ = shadowView_;
            stillShadowBuild_ = still_.builds();
            stillShadowSun_ = look_.sunDir;
            stillShadowSize_ = stillShadow_.size();
            ++stillShadowRenders_;
        }
        // With nothing moving to add, the surfaces read the kept map directly and the copy is
        // saved.
        if (opaque_.empty()) {
            sampled_ = &stillShadow_;
        } else {
            // The copy comes first, so that the moving casters are drawn on top of the still
            // shapes' depths. Drawing them into stillShadow_ itself would leave their shadows
            // behind on later frames.
            shadowMap_.copyFrom(stillShadow_);
            shadowMap_.begin(false);
            casters(false, true);
            shadowMap_.end();
            sampled_ = &shadowMap_;
        }
    }
    CullBackFaces(false);
}

// Uniform values belong to a program, so they are set again for each draw that picks one. Pass
// `world` as true only for a draw that may read the sun's shadow map.
void WorldPass::useSurface(const SurfaceProgram& p, const Look& look, bool world) {
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, viewProj_.m);
    Uniform(p.eye, eye_);
    Uniform(p.sunDir, look.sunDir);
    Uniform(p.sunColor, look.sunColor);
    Uniform(p.sunSpecular, look.sunSpecular);
    Uniform(p.ambientSky, look.ambientSky);
    Uniform(p.ambientGround, look.ambientGround);
    if (p.rim >= 0) glUniform1f(p.rim, look.rim);
    Uniform(p.rimColor, look.rimColor);
    Uniform(p.fogColor, look.fogColor);
    Uniform(p.fogSun, look.fogSun);
    if (p.fogRate >= 0) glUniform1f(p.fogRate, look.fogRate);
    if (p.materials >= 0) {
        glActiveTexture(GL_TEXTURE0 + kMaterialUnit);
        glBindTexture(GL_TEXTURE_2D_ARRAY, textures_.texture());
        glUniform1i(p.materials, kMaterialUnit);
    }
    if (world && p.shadowMap >= 0) {
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        // sampled_ points at whichever map drawShadows() completed for this frame.
        glBindTexture(GL_TEXTURE_2D, sampled_->texture());
        glUniform1i(p.shadowMap, kShadowUnit);
        glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, shadowView_.lookup.m);
        // The offset is one and a half shadow texels in metres: at 0.02 metres a texel, 0.03.
        glUniform1f(p.shadowOffset, shadowView_.texelMetres * 1.5f);
        // One texel in texture coordinates, 1/2048 for a map of 2048. The lower limit of 1 avoids
        // dividing by zero.
        float texel = 1.0f / static_cast<float>(std::max(1, shadowMap_.size()));
        glUniform2f(p.shadowTexel, texel, texel);
    }
    // Unit 0 is made active again so that later texture binds do not replace the material or
    // shadow texture.
    glActiveTexture(GL_TEXTURE0);
}

// Call it after useSurface(), because glUniform writes to the program in use. The chosen torches
// are packed without gaps: the mask 101 in binary puts lights 0 and 2 into slots 0 and 1. The
// arrays hold eight torches, and the loop stops there.
void WorldPass::setLights(const SurfaceProgram& p, uint32_t mask) {
    if (p.lightPos < 0) return;
    float pos[4 * 8] = {}, color[3 * 8] = {};
    int n = 0;
    for (size_t i = 0; i < lights_.size() && n < 8; ++i) {
        if (!(mask & (1u << i))) continue;
        const ShadedLight& l = lights_[i];
        pos[n * 4] = l.position.x, pos[n * 4 + 1] = l.position.y, pos[n * 4 + 2] = l.position.z;
        pos[n * 4 + 3] = l.range;
        color[n * 3] = l.color.x, color[n * 3 + 1] = l.color.y, color[n * 3 + 2] = l.color.z;
        ++n;
    }
    glUniform4fv(p.lightPos, n, pos);
    glUniform3fv(p.lightColor, n, color);
}

// Bit i stands for lights_[i], and a 32-bit mask has room for 32 of them. The result holds only
// until prepare() picks the lights again.
uint32_t WorldPass::lightsReaching(const Bounds& box) const {
    uint32_t mask = 0;
    for (size_t i = 0; i < lights_.size() && i < 32; ++i) {
        const ShadedLight& l = lights_[i];
        // How far the light is from the box: zero inside it.
        float dx = std::max({box.min.x - l.position.x, 0.0f, l.position.x - box.max.x});
        float dy = std::max({box.min.y - l.position.y, 0.0f, l.position.y - box.max.y});
        float dz = std::max({box.min.z - l.position.z, 0.0f, l.position.z - box.max.z});
        // Squares are compared to avoid a root. A torch of range 5 that is 3 away along x and 4
        // along z gives 25 < 25, which is false, so it does not reach the box.
        if (dx * dx + dy * dy + dz * dz < l.range * l.range) mask |= 1u << i;
    }
    return mask;
}

void WorldPass::drawStill() {
    // Cells share a draw when the same torches reach them, with a shader that
    // sums exactly those; a cell no torch reaches sums none. The nearest
    // cells' group goes first.
    const auto& cells = still_.visible(Frustum(viewProj_), eye_);
    stats_.stillCellsDrawn = cells.size();
    groups_.clear();
    // Groups keep the order in which their masks first appear. Cells with masks 1, 0, 1 make two
    // groups: mask 1 with two cells, then mask 0 with one.
    for (const StillCell* cell : cells) {
        uint32_t mask = lights_.empty() ? 0 : lightsReaching(cell->bounds);
        auto group = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g.first == mask; });
        if (group == groups_.end()) groups_.push_back({mask, {cell}});
        else group->second.push_back(cell);
    }
    for (const auto& [mask, group] : groups_) {
        const SurfaceProgram& p = shaders_.surface(variant(true, true, stillTextured_, mask));
        if (!p.id) continue;
        useSurface(p, look_, true);
        setLights(p, mask);
        stats_.drawCalls += still_.draw(group);
    }
}

// Expects prepare() to have run with the same list. It leaves depth testing off, depth writes on
// and blending enabled.
void WorldPass::drawWorld(const DrawList& list) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Opaque surfaces overwrite: no blending to pay for, and no back faces.
    glDisable(GL_BLEND);
    CullBackFaces(true);
    // Near things first (the figures, then the castle from the camera out), so
    // the software renderer skips shading what they hide.
    if (!opaque_.empty()) {
        FragmentCount::Scope counted(counts_, FragmentCount::Moving);
        // The moving shapes go out in one draw, so they share one mask: a torch that reaches their
        // common box is summed for all of them.
        uint32_t mask = lightsReaching(opaqueBounds_);
        const SurfaceProgram& p = shaders_.surface(variant(false, true, opaqueTextured_, mask));
        if (p.id) {
            useSurface(p, look_, true);
            setLights(p, mask);
            stats_.drawCalls += opaque_.draw(meshes_);
        }
    }
    if (still_.shapes()) {
        FragmentCount::Scope counted(counts_, FragmentCount::Still);
        drawStill();
    }
    // See-through shapes show their far side too; the sky is one triangle.
    CullBackFaces(false);
    // drawSky() uses list.environment without a check, so this test has to come first. Drawn after
    // the opaque shapes, the sky is shaded only where the depth test lets it through.
    if (list.environment && list.environment->background == engine::Environment::Background::Sky) {
        FragmentCount::Scope counted(counts_, FragmentCount::Sky);
        drawSky(list);
    }
    // This scope lasts until the function returns, so the debug shapes are counted in this stage
    // too.
    FragmentCount::Scope counted(counts_, FragmentCount::SeeThrough);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so walls still hide these shapes, but without depth writes they do
    // not hide one another.
    glDepthMask(GL_FALSE);
    if (!seeThrough_.empty()) {
        // Sets one bit per torch: three torches give (1 << 3) - 1 = 7, binary 111.
        uint32_t all = lights_.empty() ? 0 : (1u << lights_.size()) - 1;
        const SurfaceProgram& p = shaders_.surface(variant(false, true, seeThroughTextured_, all));
        if (p.id) {
            useSurface(p, look_, true);
            setLights(p, all);
            stats_.drawCalls += seeThrough_.draw(meshes_);
        }
    }
    if (!debug_.empty()) {
        const SurfaceProgram& p = shaders_.surface(variant(false, false, false));
        if (p.id) {
            // Debug shapes take the models' look and skip shadows, torches and fog, so the scene's
            // lighting does not change them.
            useSurface(p, ModelLook(modelLight_), false);
            stats_.drawCalls += debug_.draw(meshes_);
        }
    }
    // Writes must be on again before the next depth clear, because glClear obeys the depth mask.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void WorldPass::drawSky(const DrawList& list) {
    const SkyProgram& p = shaders_.sky();
    if (!p.id) return;
    const engine::Environment& env = *list.environment;
    glUseProgram(p.id);
    const float tx = tanHalfFov_ * engine::Camera::kAspect, ty = tanHalfFov_;
    // The columns are right, up and forward, the first two scaled by the half-angle tangents.
    // Multiplying by (x, y, 1) with x and y from -1 to 1 gives the view direction at that place in
    // the picture.
    const float basis[9] = {right_.x * tx, right_.y * tx, right_.z * tx, up_.x * ty,     up_.y * ty,
                            up_.z * ty,    forward_.x,    forward_.y,    forward_.z};
    glUniformMatrix3fv(p.eyeBasis, 1, GL_FALSE, basis);
    Uniform(p.zenith, Rgb(env.zenith));
    Uniform(p.horizon, Rgb(env.horizon));
    Uniform(p.sunDir, look_.sunDir);
    Uniform(p.sunColor, look_.sunColor);
    // The sky must leave no depth behind, or it could hide the see-through shapes drawn after it.
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
}

// Uses the quality level and light that prepare() stored, but the camera matrix and eye of that
// frame as well. The textures are requested again because prepare() looked only at the world's
// shapes, which may all have been Plain.
void WorldPass::drawModels(const std::vector<MeshItem>& items) {
    if (items.empty()) return;
    bool textured = AnyTextured(items);
    if (quality_.textureSize > 0 && textured) textures_.ensure(quality_.textureSize, quality_.trilinear);
    const SurfaceProgram& p = shaders_.surface(variant(false, false, textured));
    if (!p.id) return;
    // Replaces the models of the previous call, so each call uploads and draws its own set.
    models_.upload(items);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Blending stays on for opaque and see-through models alike, since they are drawn together in
    // one batch.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    useSurface(p, ModelLook(modelLight_), false);
    CullBackFaces(true);
    stats_.drawCalls += models_.draw(meshes_);
    CullBackFaces(false);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace app::desktop
