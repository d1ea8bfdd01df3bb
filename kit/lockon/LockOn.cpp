/*
 * Picks, keeps and drops the character the fighter is locked on to, and keeps a screen marker over
 * it. Candidates filters the live characters and sorts them by distance, and LockTarget and
 * SwitchTarget both choose from that list. The choice is held as a weak reference in target_,
 * which the other methods read through currentTarget so that a dead or vanished character counts
 * as no target. Each update then checks distance and sight, and either lets go or moves the
 * marker.
 */
#include "kit/lockon/LockOn.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiRect.h"
#include "kit/character/Character.h"
#include "kit/core/KitLayers.h"

namespace kit {

namespace {
constexpr float kChest = 1.3f;
constexpr float kSightCheckSeconds = 0.2f;

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

Character* LockOn::currentTarget() const {
    auto t = target_.lock();
    // The cast holds because target_ is only ever set from a Character, in LockTarget and
    // SwitchTarget.
    auto* c = static_cast<Character*>(t.get());
    return c && c->isLive() && !c->isDead ? c : nullptr;
}

engine::Vec3 LockOn::LookDirection() const {
    engine::Vec3 look;
    if (engine::Camera* cam = camera.get()) look = Flat(cam->gameObject().transform().forward());
    // A camera looking almost straight up or down has next to no horizontal heading, so the
    // fighter's own forward is used, and +z if that is vertical too. The result is therefore
    // always a unit vector.
    if (look.lengthSquared() < 1e-4f) look = Flat(gameObject().transform().forward());
    return look.lengthSquared() < 1e-6f ? engine::Vec3{0, 0, 1} : look.normalized();
}

bool LockOn::InSight(const Character& c) const {
    const engine::Vec3 from = gameObject().transform().worldPosition() + engine::Vec3{0, kChest, 0};
    const engine::Vec3 to = c.position() + engine::Vec3{0, kChest, 0};
    engine::QueryFilter filter;
    filter.mask = SightBlockers();
    filter.ignore = &gameObject();
    const engine::Vec3 way = to - from;
    const float d = way.length();
    if (d < 1e-3f) return true;
    auto hit = engine::physics().raycast(from, way, d, filter);
    // The ray may end on the target itself, as the object hit or as the body it belongs to, and
    // that counts as seeing it.
    return !hit || hit->object == &c.gameObject() || hit->body == &c.gameObject();
}

// Expects a horizontal vector and compares cosines, which fall as the angle grows. With frontAngle
// at 80 the limit is about 0.17: a character 60 degrees off (0.5) passes, one 90 degrees off (0)
// fails unless the camera's heading brings it inside. Closer than a millimetre there is no usable
// direction, so it passes.
bool LockOn::InFront(const engine::Vec3& to) const {
    const float d = to.length();
    if (d < 1e-3f) return true;
    const float cosLimit = std::cos(frontAngle * 3.14159265f / 180.0f);
    engine::Vec3 facing = Flat(gameObject().transform().forward());
    facing = facing.lengthSquared() < 1e-6f ? engine::Vec3{0, 0, 1} : facing.normalized();
    return engine::dot(to / d, facing) >= cosLimit || engine::dot(to / d, LookDirection()) >= cosLimit;
}

std::vector<Character*> LockOn::Candidates() const {
    const engine::Vec3 me = gameObject().transform().worldPosition();
    std::vector<std::pair<float, Character*>> found;
    for (Character* c : engine::scenes().live<Character>()) {
        if (c->isDead || c->gameObject().tag() != targetTag || &c->gameObject() == &gameObject()) continue;
        // Distance and angle ignore height. The sight ray comes last, so it is cast only for
        // characters that pass the other tests.
        engine::Vec3 to = Flat(c->position() - me);
        const float d = to.length();
        if (d > range || !InFront(to)) continue;
        if (!InSight(*c)) continue;
        found.push_back({d, c});
    }
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Character*> out;
    for (auto& [d, c] : found) out.push_back(c);
    return out;
}

bool LockOn::LockTarget() {
    std::vector<Character*> candidates = Candidates();
    // With no candidate the old target_ is left as it is, so a caller that wants it gone must
    // reset it first, as onUpdate does.
    if (candidates.empty()) return false;
    target_ = engine::refOf<engine::Component>(*candidates.front());
    outOfSight_ = 0;
    switchedSinceLock_ = false;
    ShowMarker(true);
    return true;
}

void LockOn::PressLock() {
    if (!currentTarget()) {
        LockTarget();
    } else if (!switchedSinceLock_) {
        Character* now = currentTarget();
        SwitchTarget();
        // The target is unchanged both when no candidate was found and when the only one is the
        // current target, so comparing before and after covers both cases. With two enemies the
        // presses lock the nearest, change to the other, then let go.
        if (currentTarget() == now) Release();
        else switchedSinceLock_ = true;
    } else {
        Release();
    }
}

void LockOn::Release() {
    target_.reset();
    ShowMarker(false);
}

void LockOn::ToggleLock() {
    if (currentTarget()) Release();
    else LockTarget();
}

bool LockOn::SwitchTarget() {
    Character* now = currentTarget();
    std::vector<Character*> candidates = Candidates();
    if (candidates.empty()) return false;
    auto it = std::find(candidates.begin(), candidates.end(), now);
    // Wraps round: with A, B, C by distance, B leads to C and C back to A. A current target that
    // is no longer a candidate, for instance because it is now behind the fighter, leads to the
    // nearest one.
    Character* next = it == candidates.end() || std::next(it) == candidates.end() ? candidates.front() : *std::next(it);
    target_ = engine::refOf<engine::Component>(*next);
    outOfSight_ = 0;
    ShowMarker(true);
    return next != now;
}

engine::GameObject* LockOn::Marker() {
    if (engine::GameObject* m = marker_.get(); m && !m->isDestroyed()) return m;
    if (markerTried_) return nullptr;
    // Set before the attempt, so a missing canvas or template is warned about once and not at
    // every lock.
    markerTried_ = true;
    engine::GameObject* canvas = aimCanvas.get();
    if (!canvas || !lockOnSprite) {
        engine::logWarning("LockOn: " + gameObject().path() + " has no " + (canvas ? "marker template" : "aim canvas") +
                    "; locking on shows no marker");
        return nullptr;
    }
    engine::GameObject& made = lockOnSprite->instantiate(*canvas, {}, {});
    marker_ = made;
    OnMarkerCreated(made);
    return &made;
}

void LockOn::ShowMarker(bool shown) {
    // Hiding must not create a marker that was never shown.
    if (!shown && !marker_.get()) return;
    if (engine::GameObject* m = Marker()) {
        m->setActive(shown);
        if (shown) PlaceMarker();
    }
}

void LockOn::PlaceMarker() {
    engine::GameObject* m = marker_.get();
    Character* t = currentTarget();
    engine::Camera* cam = camera.get();
    if (!m || !t || !cam) return;
    engine::ScreenPoint p = cam->worldToScreen(t->headPosition());
    if (auto* rect = m->getComponent<engine::UiRect>())
        rect->place({0, 0}, p.position + engine::Vec2{0, markerLift}, markerSize);
}

void LockOn::onUpdate() {
    auto held = target_.lock();
    if (!held) return;
    Character* t = currentTarget();
    if (!t) {
        // The target fell: on to the next one in front, if any.
        target_.reset();
        if (!LockTarget()) ShowMarker(false);
        return;
    }
    const float d = Flat(t->position() - gameObject().transform().worldPosition()).length();
    if ((sightCheck_ -= engine::time().deltaTime()) <= 0) {
        sightCheck_ = kSightCheckSeconds;
        // Sight is sampled, not measured each frame, and one clear check starts the count again.
        // With loseSightSeconds at 1.5, seven misses in a row make 1.4 and the eighth, at 1.6,
        // lets go.
        outOfSight_ = InSight(*t) ? 0 : outOfSight_ + kSightCheckSeconds;
    }
    if (d > loseRange || outOfSight_ >= loseSightSeconds) {
        Release();
        return;
    }
    PlaceMarker();
}

void LockOn::onHidden() { Release(); }

}  // namespace kit
