/*
 * Places the camera each frame from two candidate poses, one orbiting behind the target and one
 * framing it with another character, and blends between them. onUpdate runs WatchBlows first,
 * since that decides whom framed() returns, then reads the drag, then calls Place. Place computes
 * the poses, passes the view direction back to the orbit angles, adds the shake, and only then
 * updates the CameraView, which needs the final position. Negative values in the reach and blow
 * counters mean "nothing known yet" and make the next use take the current value directly.
 */
#include "kit/camera/ThirdPersonCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "kit/character/Character.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/combat/MeleeManager.h"
#include "kit/core/KitLayers.h"
#include "kit/lockon/LockOn.h"

namespace kit {

namespace {
constexpr float kDeg = 180.0f / 3.14159265f;
constexpr float kEaseOutSpeed = 4;  // metres per second back out once a wall is passed
constexpr float kLockedFollow = 5;  // per second, the locked camera swinging behind the fighter

// Yaw 0 faces +z and 90 faces +x; Heading is the inverse.
float YawOf(const engine::Vec3& v) { return std::atan2(v.x, v.z) * kDeg; }
engine::Vec3 Heading(float yawDegrees) {
    const float r = yawDegrees / kDeg;
    return {std::sin(r), 0, std::cos(r)};
}
// The remainder picks the shorter way round: from 350 to 10 the difference is 20, not -340, so
// with k = 0.5 the result is 360. Results are not wrapped back into one turn.
float EaseAngle(float from, float to, float k) { return from + std::remainder(to - from, 360.0f) * k; }
float Smooth(float t) { return t * t * (3 - 2 * t); }
}  // namespace

ThirdPersonCamera* ThirdPersonCamera::Main() {
    const auto& shown = engine::scenes().live<ThirdPersonCamera>();
    return shown.empty() ? nullptr : shown.front();
}

void ThirdPersonCamera::onShown() { listing_.join(engine::scenes().registry<ThirdPersonCamera>(), *this); }

void ThirdPersonCamera::onHidden() {
    listing_.leave();
    view_.Clear();
}

void ThirdPersonCamera::SetTarget(engine::GameObject& newTarget) {
    target = newTarget;
    yaw_ = YawOf(newTarget.transform().forward());
    // Makes the next onUpdate snap to the new target rather than glide across to it.
    placed_ = false;
    // With -1, WatchBlows only records the new target's counts, so blows from before the change
    // cause no shake.
    hitsSeen_ = blowsSeen_ = -1;
}

void ThirdPersonCamera::SetCameraStateList(const CameraStateList& list) { cameraStateList = list; }

const CameraState& ThirdPersonCamera::StateNamed(const std::string& name) const {
    // Static because a reference to it is returned; it serves when the list is empty and find
    // gives null.
    static const CameraState fallback;
    const CameraState* s = cameraStateList.find(name);
    return s ? *s : fallback;
}

const CameraState& ThirdPersonCamera::State() const {
    std::string name = currentStateName;
    if (engine::GameObject* t = target.get())
        if (auto* cc = t->getComponent<ThirdPersonController>(); cc && cc->isClimbing()) name = "Climb";
    return StateNamed(name);
}

Character* ThirdPersonCamera::FighterCharacter() const {
    engine::GameObject* t = target.get();
    return t ? t->getComponent<Character>() : nullptr;
}

Character* ThirdPersonCamera::LockTarget() const {
    engine::GameObject* t = target.get();
    auto* lock = t ? t->getComponent<LockOn>() : nullptr;
    return lock ? lock->currentTarget() : nullptr;
}

const Character* ThirdPersonCamera::framed() const {
    // The finish takes precedence over the lock-on, and gives way to it if its character no longer
    // exists.
    if (finishing_)
        if (auto f = finishFocus_.lock()) return static_cast<const Character*>(f.get());
    return LockTarget();
}

void ThirdPersonCamera::Orbit(float yawDegrees, float pitchDegrees) {
    const CameraState& s = State();
    if (!lockCamera) yaw_ += yawDegrees;
    pitch_ = std::clamp(pitch_ + pitchDegrees, s.minPitch, s.maxPitch);
}

void ThirdPersonCamera::onFirstUpdate() {
    if (engine::GameObject* t = target.get()) yaw_ = YawOf(t->transform().forward());
    // Yaw and pitch are set before Snap, because Follow builds the pose from them.
    pitch_ = State().defaultPitch;
    Snap();
}

void ThirdPersonCamera::Snap() { Place(0, true); }

// Blows the fighter took or dealt since the last frame: the shake, and who a
// finish would frame.
void ThirdPersonCamera::WatchBlows() {
    Character* me = FighterCharacter();
    if (!me) return;
    const double now = engine::time().unscaledTime();
    if (me->hitsTaken() != hitsSeen_) {
        // The first count seen is only stored. Later, one shake is started per frame from the last
        // result, however many blows arrived.
        if (hitsSeen_ >= 0) {
            const DamageResult& r = me->lastResult();
            // Tested before the block, so a strong blow shakes heavily even when it was blocked.
            if (r.killed || me->lastDamage().strong) shake_.Start(CameraShake::kHeavy);
            else if (r.blocked) shake_.Start(CameraShake::kBlocked);
            else if (r.taken > 0) shake_.Start(CameraShake::kHit);
        }
        hitsSeen_ = me->hitsTaken();
    }
    // Acts only on the frame the death is first seen. Without a sender that is another Character,
    // no finish is set up.
    if (me->isDead && !fighterDeadSeen_) {
        // The fighter fell: the finish frames whoever felled it.
        if (auto sender = me->lastDamage().sender.lock())
            if (auto* killer = sender->getComponent<Character>(); killer && killer != me) {
                finishFocus_ = engine::refOf<engine::Component>(*killer);
                lastBlowAt_ = now;
            }
    }
    fighterDeadSeen_ = me->isDead;
    if (MeleeManager* melee = me->meleeManager(); melee && melee->blowsLanded() != blowsSeen_) {
        if (blowsSeen_ >= 0 && melee->lastResult().killed) {
            shake_.Start(CameraShake::kKill);
            if (Damageable* fallen = melee->lastTarget()) {
                finishFocus_ = engine::refOf<engine::Component>(*fallen);
                lastBlowAt_ = now;
            }
        }
        blowsSeen_ = melee->blowsLanded();
    }
    // The finish begins as the game slows down just after such a blow, and
    // lasts as long as the slow motion does.
    const bool slow = engine::time().timeScale() < 0.999f;
    // Needs the frame on which slow motion starts, within kFinishWindow of the blow: a kill at
    // 10.0 s with the slowdown at 10.4 s begins a finish, a slowdown at 11.2 s does not. The times
    // are unscaled, so the slow motion does not stretch the window.
    if (slow && !wasSlow_ && now - lastBlowAt_ <= kFinishWindow && finishFocus_.lock()) {
        finishing_ = true;
    }
    if (!slow) finishing_ = false;
    wasSlow_ = slow;
}

void ThirdPersonCamera::onUpdate() {
    const float dt = engine::time().unscaledDeltaTime();
    engine::GameObject* t = target.get();
    if (!t) return;
    WatchBlows();
    engine::Input& in = engine::input();
    const float dragX = in.getAxis(lookXAxis), dragY = in.getAxis(lookYAxis);
    if (framed()) {
        // A drag across the screen moves the framing camera to the other side.
        swapDrag_ = std::abs(dragX) > 0 ? swapDrag_ + dragX : swapDrag_ * std::exp(-4 * dt);
        if (std::abs(swapDrag_) > kSideSwapPixels) {
            side_ = swapDrag_ > 0 ? -1.0f : 1.0f;
            swapDrag_ = 0;
        }
    } else {
        // The vertical sign is flipped because positive pitch looks down. At the default
        // sensitivity, 40 pixels turn the camera 10 degrees.
        Orbit(dragX * sensitivity, -dragY * sensitivity);
        // Orbit leaves yaw alone under the camera lock, so this is what turns it; about 63% of the
        // remaining angle is covered in 0.2 s.
        if (lockCamera) yaw_ = EaseAngle(yaw_, YawOf(t->transform().forward()), 1 - std::exp(-kLockedFollow * dt));
    }
    Place(dt, !placed_);
}

void ThirdPersonCamera::Place(float dt, bool snap) {
    engine::GameObject* t = target.get();
    if (!t) return;
    const Character* other = framed();
    const bool framing = other != nullptr;
    if (framing && !framingBefore_) {
        // Start on the side the camera stands already, turned along its line.
        const engine::Vec3 to = other->position() - t->transform().worldPosition();
        const engine::Vec3 eye = gameObject().transform().worldPosition() - t->transform().worldPosition();
        // Taken straight from the line, so the framing does not begin by swinging round from an
        // old heading.
        heading_ = YawOf(to);
        const engine::Vec3 right{std::cos(heading_ / kDeg), 0, -std::sin(heading_ / kDeg)};
        if (!snap) side_ = engine::dot(eye, right) >= 0 ? 1.0f : -1.0f;
        // Forgets the reach of an earlier framing, so PullIn starts from what the walls allow now.
        twoReach_ = -1;
    }
    framingBefore_ = framing;
    blend_ = snap ? (framing ? 1.0f : 0.0f)
                  : std::clamp(blend_ + (framing ? dt : -dt) / kBlendSeconds, 0.0f, 1.0f);

    // Runs while framing two as well, which keeps the pivot and its reach current for the blend in
    // either direction.
    Pose follow = Follow(dt, snap);
    Pose pose = follow;
    if (framing) {
        Pose two = FrameTwo(*other, dt, snap);
        const float k = Smooth(blend_);
        pose = {lerp(follow.position, two.position, k), engine::slerp(follow.rotation, two.rotation, k)};
    } else if (blend_ > 0) {
        // Leaving a framing of two: the following camera takes over from where it was.
        const float k = Smooth(blend_);
        // The camera's own last pose is the other end of this blend, so no second character is
        // needed, and its share shrinks to nothing as blend_ reaches 0.
        pose = {lerp(follow.position, gameObject().transform().worldPosition(), k),
                engine::slerp(follow.rotation, gameObject().transform().worldRotation(), k)};
    }
    if (framing) {
        // Following from here on starts where the framing leaves the camera.
        const engine::Vec3 f = pose.rotation.forward();
        yaw_ = YawOf(f);
        // Negated since looking down is positive: a forward y of -0.5 gives a pitch of 30. The
        // inner clamp keeps rounding from pushing asin out of its domain.
        pitch_ = std::clamp(-std::asin(std::clamp(f.y, -1.0f, 1.0f)) * kDeg, State().minPitch, State().maxPitch);
    }
    // Added after yaw and pitch are read back, so the jolt never turns the orbit.
    pose.position += shake_.Step(dt, pose.rotation.right(), pose.rotation.up());
    gameObject().transform().setWorldPose(pose.position, pose.rotation);

    const CameraState& s = framing ? StateNamed("LockOn") : State();
    if (auto* cam = gameObject().getComponent<engine::Camera>()) {
        cam->fieldOfViewDegrees = snap ? s.fieldOfView
                                       : cam->fieldOfViewDegrees +
                                             (s.fieldOfView - cam->fieldOfViewDegrees) * (1 - std::exp(-4 * dt));
        // Comes after setWorldPose, as the sight lines and the screen point are worked out from
        // the camera's new place.
        view_.Update(*cam, FighterCharacter(), other, dt);
    }
    placed_ = true;
}

// Casts a sphere along the way and returns how far the camera may go, remembering it in `eased`.
// Getting nearer is immediate, since any delay would leave the camera inside the wall; going back
// out is limited to kEaseOutSpeed. With 1.95 m remembered and 4.4 m free again, a step of 0.1 s
// gives 2.35 m.
float ThirdPersonCamera::PullIn(const engine::Vec3& from, const engine::Vec3& to, float& eased, float dt,
                                bool snap) const {
    engine::QueryFilter filter;
    filter.mask = SightBlockers();
    filter.ignore = target.get();
    const engine::Vec3 way = to - from;
    const float full = way.length();
    float allowed = full;
    if (full > 1e-3f)
        if (auto hit = engine::physics().sphereCast(from, collisionRadius, way / full, full, filter))
            allowed = std::max(0.3f, hit->distance - 0.05f);
    eased = snap || eased < 0 || allowed < eased ? allowed : std::min(allowed, eased + kEaseOutSpeed * dt);
    return eased;
}

ThirdPersonCamera::Pose ThirdPersonCamera::Follow(float dt, bool snap) {
    engine::GameObject* t = target.get();
    const CameraState& s = State();
    // The state may have changed since the last orbit: a pitch of 50 allowed by the level's
    // "Default" becomes 45 on entering "Climb".
    pitch_ = std::clamp(pitch_, s.minPitch, s.maxPitch);
    const engine::Quat rotation = engine::Quat::fromEulerDegrees({pitch_, yaw_, 0});
    const engine::Vec3 forward = rotation.forward();
    engine::Vec3 across = rotation.right();
    across.y = 0;
    across = across.normalized();
    const engine::Vec3 wanted = t->transform().worldPosition() + engine::Vec3{0, s.height, 0} + across * s.right;
    // Only the pivot is smoothed, and the rotation is not, so orbiting answers at once while
    // movement of the target is softened. The exponential keeps the pace the same at different
    // frame rates.
    pivot_ = snap ? wanted : lerp(pivot_, wanted, 1 - std::exp(-s.followSmooth * dt));
    const float reach = PullIn(pivot_, pivot_ - forward * s.distance, distance_, dt, snap);
    return {pivot_ - forward * reach, rotation};
}

ThirdPersonCamera::Pose ThirdPersonCamera::FrameTwo(const Character& other, float dt, bool snap) {
    const CameraState& s = StateNamed("LockOn");
    const engine::Vec3 feet = target.get()->transform().worldPosition();
    engine::Vec3 to = other.position() - feet;
    // Flattened, so a difference in height alters neither the heading nor the distance between the
    // two.
    to.y = 0;
    const float apart = to.length();
    // The finish circles the two slowly; otherwise the camera turns with the line between them.
    if (finishing_) heading_ += kFinishTurnSpeed * dt * side_;
    else if (apart > 0.05f) heading_ = snap ? YawOf(to) : EaseAngle(heading_, YawOf(to), 1 - std::exp(-lockOnTurnSpeed * dt));
    const engine::Vec3 along = Heading(heading_);
    const engine::Vec3 right{along.z, 0, -along.x};
    // Out to the side enough that the line from the camera to the other's
    // head passes the fighter `clearance` away: the nearer the two, the
    // farther out.
    const float ahead = std::max(apart, 0.6f);
    // By similar triangles, a camera this far out has its line to the other pass the fighter at
    // `clearance`. With distance 4.3 and clearance 0.75, a foe 2 m away gives 0.75 * 6.3 / 2 =
    // 2.36 m; at 0.6 m the 6.1 m is cut to 4.6, and at 10 m the 1.07 m is raised to 1.3.
    const float sideways = std::clamp(s.clearance * (s.distance + ahead) / ahead, s.right, s.farthestSide);
    const float back = finishing_ ? s.distance * 0.85f : s.distance;
    engine::Vec3 wanted = feet - along * back + right * (side_ * sideways) + engine::Vec3{0, s.height, 0};
    // The eased turn lags behind two who circle fast; the camera still stands
    // that far out from the line between them as it is now.
    if (apart > 0.05f && !finishing_) {
        const engine::Vec3 line = to / apart, lineRight{line.z, 0, -line.x};
        // The offset from the present line, counted positive on the chosen side. It is only ever
        // pushed outward, and not in the finish, whose heading leaves that line on purpose.
        const float out = engine::dot(wanted - feet, lineRight) * side_;
        if (out < sideways) wanted += lineRight * (side_ * (sideways - out));
    }
    // Aims halfway to the other but at most 4 m ahead, so beyond 8 m apart the fighter is not left
    // behind by the view.
    const engine::Vec3 lookAt = feet + along * std::min(apart * 0.5f, 4.0f) + engine::Vec3{0, s.lookHeight, 0};
    look_ = snap ? lookAt : lerp(look_, lookAt, 1 - std::exp(-s.followSmooth * dt));
    // Walls: pulled in toward the fighter's head.
    const engine::Vec3 head = feet + engine::Vec3{0, 1.7f, 0};
    const engine::Vec3 out = wanted - head;
    const float full = out.length();
    const float reach = PullIn(head, wanted, twoReach_, dt, snap);
    // Shortens the offset along its own direction, so the camera slides toward the head; when the
    // offset is almost zero there is nothing to divide by.
    const engine::Vec3 at = full > 1e-3f ? head + out * (reach / full) : wanted;
    // Aimed from the pulled-in place, so the view stays on the point between the two even against
    // a wall.
    return {at, engine::Quat::lookRotation(look_ - at)};
}

}  // namespace kit
