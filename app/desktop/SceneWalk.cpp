#include "app/desktop/SceneWalk.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/SparkSpray.h"
#include "app/desktop/TrailRibbon.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Flash.h"
#include "engine/render/PointLight.h"
#include "engine/render/Ribbon.h"
#include "engine/render/SeeThrough.h"
#include "engine/render/Sparks.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchStick.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldBar.h"

namespace app::desktop {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A point maps to x' = a x + c y + tx and y' = b x + d y + ty. The product applies o first, then
// this transform.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
    float det = a * d - b * c;
    // A transform scaled down to nothing has no inverse; the default value the walk starts from is
    // returned rather than dividing by zero.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // Undoing p' = M p + t gives M⁻¹ p' - M⁻¹ t, so the new offset is the inverse applied to t,
    // negated.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// The pivot stays where it is: for pivot (10, 0), scale 2 and no turn, tx is 10 - 20 = -10, and x
// = 10 maps to 20 - 10 = 10.
Affine2 Affine2::about(Vec2 pivot, float scale, float degrees) {
    float r = degrees * 3.14159265f / 180.0f;
    float cs = std::cos(r) * scale, sn = std::sin(r) * scale;
    // p' = pivot + R S (p - pivot)
    return {cs, sn, -sn, cs, pivot.x - (cs * pivot.x - sn * pivot.y), pivot.y - (sn * pivot.x + cs * pivot.y)};
}

namespace {

class Walker {
public:
    explicit Walker(DrawList& out) : out_(out) {}

    void walk(GameObject& o, Affine2 xf, float opacity, bool inCanvas) {
        if (o.isDestroyed() || !o.activeSelf()) return;
        ++out_.objects;
        if (auto* cam = o.getComponent<engine::Camera>(); cam && cam->enabled() && engine::Camera::drawnBefore(out_.camera, *cam))
            out_.camera = cam;
        if (!out_.environment)
            if (auto* env = o.getComponent<engine::Environment>(); env && env->enabled()) out_.environment = env;
        if (auto* light = o.getComponent<engine::PointLight>(); light && light->enabled() && !inCanvas)
            out_.lights.push_back({o.transform().worldPosition(), light->color, light->intensity, light->range,
                                   light->flicker});

        // A flash (a character just hit) lights every shape under it.
        float outerFlash = flash_, outerSeeThrough = seeThrough_;
        if (auto* flash = o.getComponent<engine::Flash>(); flash && flash->enabled())
            flash_ = std::max(flash_, flash->amount);
        // What stands between the camera and the fight is drawn see-through.
        if (auto* clear = o.getComponent<engine::SeeThrough>(); clear && clear->enabled())
            seeThrough_ = std::min(seeThrough_, clear->opacity());
        if (auto* trail = o.getComponent<engine::Ribbon>(); trail && trail->showing() && !inCanvas) trails_.push_back(trail);
        if (auto* sparks = o.getComponent<engine::Sparks>(); sparks && sparks->enabled() && !inCanvas)
            sparks_.push_back(sparks);
        if (auto* bar = o.getComponent<engine::WorldBar>(); bar && bar->enabled() && bar->shown)
            out_.bars.push_back({bar->place, bar->rect, bar->worldPosition, bar->size, bar->fraction, bar->opacity,
                                 bar->color});

        auto* animator = o.getComponent<engine::Animator>();
        bool animates = animator && animator->enabled() && animator->clip != engine::Animator::Clip::None;

        if (auto* rect = o.getComponent<engine::UiRect>()) {
            inCanvas = true;
            engine::Rect r = rect->worldRect();
            Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
            auto* button = o.getComponent<engine::Button>();
            using Look = engine::Button::Look;
            const Look look = button && button->enabled() ? button->look() : Look::Normal;
            float scale = animates ? animator->scale() : 1.0f;
            // A button under the mouse lifts a little and one held down sinks, label and all.
            if (look == Look::Hovered) scale *= 1.04f;
            if (look == Look::Pressed) scale *= 0.94f;
            float turn = o.transform().localEulerAngles().z;
            if (scale != 1.0f || turn != 0.0f) xf = xf * Affine2::about(centre, scale, turn);
            if (animates) opacity *= animator->opacity();
            auto* img = o.getComponent<engine::Image>();
            if (img && img->enabled()) ui().push_back({img, nullptr, r, xf, opacity, look});
            if (auto* txt = o.getComponent<engine::Text>(); txt && txt->enabled()) ui().push_back({nullptr, txt, r, xf, opacity});
            if (auto* map = o.getComponent<engine::Minimap>(); map && map->enabled())
                ui().push_back({nullptr, nullptr, r, xf, opacity, Look::Normal, map});
            // What a button carries (its label, its icon) fades with its face: dimmed
            // when it cannot be pressed, gone with a face made see-through.
            if (look == Look::Disabled) opacity *= 0.7f;
            if (button && img) opacity *= img->color.a;
            auto* slider = o.getComponent<engine::Slider>();
            auto* stick = o.getComponent<engine::TouchStick>();
            if ((button && button->canPress()) || (slider && slider->enabled() && slider->interactable) ||
                (stick && stick->enabled()))
                out_.targets.push_back({o.ref(), r, xf});
        }

        // Figures move by their joints' transforms (the engine's animation
        // pass), so a mesh is drawn where its object is.
        if (auto* mesh = o.getComponent<engine::MeshRenderer>(); mesh && mesh->enabled()) {
            MeshItem item = meshItem(o, *mesh, opacity);
            if (!inCanvas) {
                // A struck body glows near white for its first moments, unlit, so
                // the flash reads in shadow and in sun alike.
                if (flash_ > 0) item.color = Flashed(item.color, flash_);
                if (flash_ > kGlowingFlash) item.material = engine::MeshRenderer::Material::Emissive;
                item.color.a *= seeThrough_;
            }
            // Only opaque still shapes of the world are merged; a see-through
            // one is drawn with the moving shapes, after everything opaque.
            bool merge = mesh->isStatic && !inCanvas && item.color.a >= 1.0f;
            (merge ? out_.still : meshes(inCanvas)).push_back(item);
        }

        for (auto& child : o.children()) walk(*child, xf, opacity, inCanvas);
        flash_ = outerFlash;
        seeThrough_ = outerSeeThrough;
    }

    // The trails, once the camera they face is known, and the sparks.
    void addEffects() {
        double now = engine::time().time();
        for (const engine::Sparks* sparks : sparks_)
            for (const engine::Sparks::Burst& burst : sparks->live(now)) AddSparkSpray(burst, now, out_.world);
        if (!out_.camera || trails_.empty()) return;
        Vec3 eye = out_.camera->gameObject().transform().worldPosition();
        const float pixelsPerRadian =
            0.5f * engine::UiRect::kReferenceHeight / std::tan(out_.camera->fieldOfViewDegrees * 3.14159265f / 360.0f);
        for (const engine::Ribbon* trail : trails_) AddTrailRibbon(*trail, eye, now, out_.world, pixelsPerRadian);
    }

private:
    // Neighbours of one kind share a layer, and a change of kind starts a new one: image, text,
    // mesh, text gives three layers (UI, meshes, UI).
    std::vector<UiItem>& ui() {
        if (out_.layers.empty() || out_.layers.back().meshes) out_.layers.push_back({});
        return out_.layers.back().ui;
    }
    std::vector<MeshItem>& meshes(bool inCanvas) {
        if (!inCanvas) return out_.world;
        if (out_.layers.empty() || !out_.layers.back().meshes) out_.layers.push_back({true, {}, {}});
        return out_.layers.back().models;
    }

    static MeshItem meshItem(GameObject& o, const engine::MeshRenderer& mesh, float opacity) {
        MeshItem m;
        m.shape = mesh.shape;
        engine::Quat q = o.transform().worldRotation();
        m.axisX = q.rotate({1, 0, 0});
        m.axisY = q.rotate({0, 1, 0});
        m.axisZ = q.rotate({0, 0, 1});
        m.position = o.transform().worldPosition();
        Vec3 scale{1, 1, 1};
        // The axes above are pure directions, so size has to carry all the scaling. A size of 2
        // under local scales 3 and 0.5 becomes 3.
        for (const GameObject* p = &o; p; p = p->parent()) {
            const Vec3& s = p->transform().localScale();
            scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
        }
        m.size = {mesh.size.x * scale.x, mesh.size.y * scale.y, mesh.size.z * scale.z};
        m.color = mesh.color;
        m.color.a *= opacity;
        m.material = mesh.material;
        return m;
    }

    // Towards a warm white, most of the way at the blow's instant.
    static constexpr float kGlowingFlash = 0.3f;
    static engine::Color Flashed(engine::Color c, float flash) {
        float k = 0.8f * std::min(flash, 1.0f);
        return {c.r + (1.0f - c.r) * k, c.g + (0.92f - c.g) * k, c.b + (0.8f - c.b) * k, c.a};
    }

    DrawList& out_;
    float flash_ = 0;
    float seeThrough_ = 1;  // the opacity what stands in the camera's way gives the shapes under it
    std::vector<const engine::Ribbon*> trails_;
    std::vector<const engine::Sparks*> sparks_;
};

}  // namespace

void WalkScenes(const engine::SceneManager& scenes, DrawList& out) {
    out = DrawList{};
    Walker walker(out);
    for (GameObject* root : scenes.liveRoots()) walker.walk(*root, {}, 1.0f, false);
    walker.addEffects();
}

}  // namespace app::desktop
