#include "app/desktop/SceneWalk.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchStick.h"
#include "engine/ui/Text.h"

namespace app::desktop {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::about(Vec2 pivot, float scale, float degrees) {
    float r = degrees * 3.14159265f / 180.0f;
    float cs = std::cos(r) * scale, sn = std::sin(r) * scale;
    // p' = pivot + R S (p - pivot)
    return {cs, sn, -sn, cs, pivot.x - (cs * pivot.x - sn * pivot.y), pivot.y - (sn * pivot.x + cs * pivot.y)};
}

namespace {

// The shop models' presentation clip, played by the renderer about the
// animator's object: a quick turn with a small hop, then rest.
struct Presentation {
    bool on = false;
    Vec3 pivot;
    float scale = 1, yawDegrees = 0, hop = 0;

    Vec3 apply(Vec3 p) const {
        if (!on) return p;
        Vec3 d = (p - pivot) * scale;
        return pivot + turn(d) + Vec3{0, hop, 0};
    }
    Vec3 turn(Vec3 v) const {
        if (yawDegrees == 0) return v;
        float r = yawDegrees * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
        return {cs * v.x + sn * v.z, v.y, -sn * v.x + cs * v.z};
    }
};

Presentation presentationOf(const engine::Animator& an, GameObject& o) {
    Presentation p;
    p.on = true;
    p.pivot = o.transform().worldPosition();
    p.scale = an.scale();
    if (an.clip == engine::Animator::Clip::Present) {
        float t = an.clipTime();
        float turnT = std::fmin(1.0f, t / 1.1f);
        p.yawDegrees = 360.0f * turnT * turnT * (3 - 2 * turnT);
        if (p.yawDegrees >= 360.0f) p.yawDegrees = 0;
        if (t < 0.45f) p.hop = 0.18f * std::sin(3.14159265f * t / 0.45f);
    }
    return p;
}

class Walker {
public:
    explicit Walker(DrawList& out) : out_(out) {}

    void walk(GameObject& o, Affine2 xf, float opacity, bool inCanvas, Presentation present) {
        if (o.isDestroyed() || !o.activeSelf()) return;
        ++out_.objects;
        if (!out_.camera)
            if (auto* cam = o.getComponent<engine::Camera>(); cam && cam->enabled()) out_.camera = cam;

        auto* animator = o.getComponent<engine::Animator>();
        bool animates = animator && animator->enabled() && animator->clip != engine::Animator::Clip::None;

        if (auto* rect = o.getComponent<engine::UiRect>()) {
            inCanvas = true;
            engine::Rect r = rect->worldRect();
            Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
            float scale = animates ? animator->scale() : 1.0f;
            float turn = o.transform().localEulerAngles().z;
            if (scale != 1.0f || turn != 0.0f) xf = xf * Affine2::about(centre, scale, turn);
            if (animates) opacity *= animator->opacity();
            if (auto* img = o.getComponent<engine::Image>(); img && img->enabled()) ui().push_back({img, nullptr, r, xf, opacity});
            if (auto* txt = o.getComponent<engine::Text>(); txt && txt->enabled()) ui().push_back({nullptr, txt, r, xf, opacity});
            auto* button = o.getComponent<engine::Button>();
            auto* slider = o.getComponent<engine::Slider>();
            auto* stick = o.getComponent<engine::TouchStick>();
            if ((button && button->canPress()) || (slider && slider->enabled() && slider->interactable) ||
                (stick && stick->enabled()))
                out_.targets.push_back({o.ref(), r, xf});
        } else if (animates) {
            present = presentationOf(*animator, o);
        }

        if (auto* mesh = o.getComponent<engine::MeshRenderer>(); mesh && mesh->enabled())
            meshes(inCanvas).push_back(meshItem(o, *mesh, present, opacity));

        for (auto& child : o.children()) walk(*child, xf, opacity, inCanvas, present);
    }

private:
    std::vector<UiItem>& ui() {
        if (out_.layers.empty() || out_.layers.back().meshes) out_.layers.push_back({});
        return out_.layers.back().ui;
    }
    std::vector<MeshItem>& meshes(bool inCanvas) {
        if (!inCanvas) return out_.world;
        if (out_.layers.empty() || !out_.layers.back().meshes) out_.layers.push_back({true, {}, {}});
        return out_.layers.back().models;
    }

    static MeshItem meshItem(GameObject& o, const engine::MeshRenderer& mesh, const Presentation& present,
                             float opacity) {
        MeshItem m;
        m.shape = mesh.shape;
        engine::Quat q = o.transform().worldRotation();
        m.axisX = present.turn(q.rotate({1, 0, 0}));
        m.axisY = present.turn(q.rotate({0, 1, 0}));
        m.axisZ = present.turn(q.rotate({0, 0, 1}));
        m.position = present.apply(o.transform().worldPosition());
        Vec3 scale{1, 1, 1};
        for (const GameObject* p = &o; p; p = p->parent()) {
            const Vec3& s = p->transform().localScale();
            scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
        }
        float k = present.on ? present.scale : 1.0f;
        m.size = {mesh.size.x * scale.x * k, mesh.size.y * scale.y * k, mesh.size.z * scale.z * k};
        m.color = mesh.color;
        m.color.a *= opacity;
        return m;
    }

    DrawList& out_;
};

}  // namespace

void WalkScenes(const engine::SceneManager& scenes, DrawList& out) {
    out = DrawList{};
    Walker walker(out);
    for (GameObject* root : scenes.liveRoots()) walker.walk(*root, {}, 1.0f, false, {});
}

}  // namespace app::desktop
