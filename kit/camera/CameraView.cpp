/*
 * Tests two sight lines from the camera, one to the fighter's chest and one to the framed
 * character's head, against living bodies and the level, and fades what stands across them. Update
 * first marks the fading entries as unwanted, then LineMeets and Block mark again those that still
 * block. Sight is judged from the fade amounts reached so far, and Ease then moves those amounts
 * and drops finished entries. The camera must be placed beforehand, since both lines start at its
 * world position.
 */
#include "kit/camera/CameraView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SeeThrough.h"
#include "engine/runtime/Engine.h"
#include "kit/character/Character.h"
#include "kit/core/KitLayers.h"

namespace kit {

namespace {

using engine::Vec3;

// The nearest distance between segments p0-p1 and q0-q1, and where along p it is (0..1).
float SegmentDistance(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1, float* alongP) {
    const Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-8f && e <= 1e-8f) {
        s = t = 0;
    } else if (a <= 1e-8f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = dot(d1, r);
        if (e <= 1e-8f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have no single nearest pair, so s is put at 0 and t is solved from
            // it.
            s = denom > 1e-8f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                // The nearest point on q's line lies before q0: t is held at that end and s solved
                // again for it. The branch below does the same at q1.
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    if (alongP) *alongP = s;
    return engine::distance(p0 + d1 * s, q0 + d2 * t);
}

// Whether a body stands across the line from `from` to `to` (not at its ends).
bool BodyAcross(const Character& c, const Vec3& from, const Vec3& to) {
    const Vec3 feet = c.position();
    float along = 0;
    const float d = SegmentDistance(from, to, feet + Vec3{0, 0.3f, 0}, feet + Vec3{0, c.height, 0}, &along);
    // Bodies near either end do not count: on a 5 m line the first 0.1 m and the last 0.15 m are
    // left out.
    return d < CameraView::kBodyClearance && along > 0.02f && along < 0.97f;
}

}  // namespace

// The cast holds because Update stores nothing but Characters in focus_; the result is null once
// that character is gone.
const Character* CameraView::focus() const {
    auto f = focus_.lock();
    return static_cast<const Character*>(f.get());
}

void CameraView::Block(engine::GameObject& object, bool fade) {
    // Recorded before the fade checks, so an object still counts as in the way when it is not to
    // be faded or kMostFaded is reached.
    inTheWay_.push_back(object.path());
    if (!fade) return;
    // One entry per object: something that blocks again while fading out carries on from the
    // amount it has.
    for (Fading& f : fading_)
        if (f.object.get() == &object) {
            f.wanted = true;
            return;
        }
    if (fading_.size() >= static_cast<size_t>(kMostFaded)) return;
    fading_.push_back({object, 0, true});
}

bool CameraView::LineMeets(const Vec3& from, const Vec3& to, const Character* fighter, const Character* focus,
                           bool fadeWhatMeets, bool countFighter) {
    bool met = false;
    for (Character* c : engine::scenes().live<Character>()) {
        if (c == focus || c->isDead) continue;
        if (c == fighter) {
            if (countFighter && BodyAcross(*c, from, to)) {
                inTheWay_.push_back(c->gameObject().path());
                met = true;
            }
            continue;
        }
        if (BodyAcross(*c, from, to)) {
            Block(c->gameObject(), fadeWhatMeets);
            met = true;
        }
    }
    // The level: what the ray meets first, then what lies behind that.
    const int environment = engine::physics().layers().index(layer::Environment);
    if (environment < 0) return met;
    engine::QueryFilter filter;
    filter.mask = engine::layerBit(environment);
    Vec3 start = from;
    for (int i = 0; i < 2; ++i) {
        const Vec3 way = to - start;
        // Stops 5 cm short, so a surface right at the end point is not taken for an obstacle.
        const float reach = way.length() - 0.05f;
        if (reach <= 0) break;
        auto hit = engine::physics().raycast(start, way, reach, filter);
        if (!hit || !hit->object) break;
        Block(*hit->object, fadeWhatMeets);
        met = true;
        // The second ray starts 2 cm past the hit and skips the object just met, or it could
        // report the same piece twice.
        filter.ignore = hit->object;
        start = hit->point + way.normalized() * 0.02f;
    }
    return met;
}

void CameraView::Update(const engine::Camera& camera, const Character* fighter, const Character* focus, float dt) {
    for (Fading& f : fading_) f.wanted = false;
    inTheWay_.clear();
    focus_ = focus ? engine::refOf<engine::Component>(const_cast<Character&>(*focus)) : engine::Ref<engine::Component>{};
    const Vec3 eye = camera.gameObject().transform().worldPosition();
    if (fighter) LineMeets(eye, fighter->position() + Vec3{0, 1.2f, 0}, fighter, focus, true, false);
    if (focus) {
        const Vec3 head = focus->headPosition() - Vec3{0, 0.2f, 0};
        // Entries from here on belong to the line to the head; what blocks only the fighter must
        // not affect the focus's sight.
        const size_t before = inTheWay_.size();
        LineMeets(eye, head, fighter, focus, true, true);
        clear_ = inTheWay_.size() == before;
        // Only what is already see-through may stand in the way of a head in sight.
        inSight_ = true;
        // The amounts are those left by the previous Ease, so a new obstacle hides the head at
        // first. At 60 frames a second its amount goes 0.17, 0.33, 0.5, and passes kSeenThrough on
        // the fourth Update.
        for (size_t i = before; i < inTheWay_.size(); ++i) {
            bool seeThrough = false;
            for (const Fading& f : fading_)
                if (engine::GameObject* o = f.object.get(); o && o->path() == inTheWay_[i] && f.amount >= kSeenThrough)
                    seeThrough = true;
            if (!seeThrough) inSight_ = false;
        }
        const engine::ScreenPoint p = camera.worldToScreen(head);
        screen_ = p.position;
        onScreen_ = p.onScreen;
        if (!p.onScreen) inSight_ = false;
    } else {
        inSight_ = clear_ = onScreen_ = false;
        screen_ = {};
    }
    Ease(dt);
}

void CameraView::Clear() {
    for (Fading& f : fading_) f.wanted = false;
    inTheWay_.clear();
    focus_.reset();
    inSight_ = clear_ = onScreen_ = false;
}

void CameraView::Ease(float dt) {
    for (Fading& f : fading_) {
        f.amount = f.wanted ? std::min(1.0f, f.amount + dt / kFadeIn) : std::max(0.0f, f.amount - dt / kFadeOut);
        engine::GameObject* o = f.object.get();
        if (!o || o->isDestroyed()) continue;
        auto* clear = o->getComponent<engine::SeeThrough>();
        if (!clear && f.amount > 0) clear = &o->addComponent<engine::SeeThrough>();
        // Written at 0 too, so the object is set back to unfaded before its entry is erased below.
        if (clear) clear->amount = f.amount;
    }
    fading_.erase(std::remove_if(fading_.begin(), fading_.end(),
                                 [](const Fading& f) {
                                     engine::GameObject* o = f.object.get();
                                     return !o || o->isDestroyed() || (!f.wanted && f.amount <= 0);
                                 }),
                  fading_.end());
}

std::vector<std::string> CameraView::faded() const {
    std::vector<std::string> out;
    for (const Fading& f : fading_)
        if (engine::GameObject* o = f.object.get(); o && f.amount > 0) out.push_back(o->path());
    return out;
}

}  // namespace kit
