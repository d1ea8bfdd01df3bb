/*
 * Turns stored input into movement. Requests such as a jump, a dodge or an attack assist only set
 * timers and budgets, which later steps use up. Each physics step updates the sprint, moves the
 * body through the mover, then looks for something to climb; during a climb, ClimbStep replaces
 * all of that. Each frame turns the body and feeds the animator. velocity_ and grounded_ carry the
 * result of one physics step into the next.
 */
#include "kit/character/ThirdPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "kit/core/AnimatorNames.h"

namespace kit {

namespace {
constexpr float kDeg = 180.0f / 3.14159265f;

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }

// Zero degrees is +z and 90 is +x; FromYaw is the inverse.
float Yaw(const engine::Vec3& dir) { return std::atan2(dir.x, dir.z) * kDeg; }

engine::Vec3 FromYaw(float degrees) {
    const float r = degrees / kDeg;
    return {std::sin(r), 0, std::cos(r)};
}

// Turns `from` towards `to` (both across) by at most `maxDegrees`.
engine::Vec3 TurnTowards(const engine::Vec3& from, const engine::Vec3& to, float maxDegrees) {
    if (Flat(to).lengthSquared() < 1e-6f) return from;
    float a = Yaw(from), b = Yaw(to);
    // Takes the short way round: from 170 to -170 the difference of -340 becomes 20.
    float delta = std::remainder(b - a, 360.0f);
    delta = std::clamp(delta, -maxDegrees, maxDegrees);
    return FromYaw(a + delta);
}
}  // namespace

void ThirdPersonController::SetMoveInput(engine::Vec2 move, bool sprint) {
    const float len = move.length();
    // A full diagonal of (1, 1) shrinks to about (0.71, 0.71), while a half-pushed stick keeps its
    // length, which sets the walking speed.
    moveInput_ = len > 1 ? move * (1 / len) : move;
    sprintInput_ = sprint;
}

void ThirdPersonController::RequestJump() { jumpBuffer_ = jumpBufferSeconds; }

// A buffered jump, the strafe facing and the movement lock are left alone.
void ThirdPersonController::ClearInput() {
    moveInput_ = {};
    sprintInput_ = false;
}

// The turn and the step end separately: turning stops after 0.25 s, stepping when its budget is
// spent, the target is within reach or a dodge begins. The point itself stays set.
void ThirdPersonController::AssistAttack(const engine::Vec3& point, float reach, float maxStep) {
    assistPoint_ = point;
    assistLeft_ = 0.25f;
    assistReach_ = reach;
    assistStepLeft_ = maxStep;
}

void ThirdPersonController::Dodge(const engine::Vec3& direction, float distance, float seconds) {
    engine::Vec3 way = Flat(direction);
    // A step without direction or duration is ignored, which also keeps the division below from
    // zero. For 3 m in 0.5 s the top speed comes to 9 m/s.
    if (way.lengthSquared() < 1e-6f || seconds <= 0) return;
    dodgeWay_ = way.normalized();
    dodgeSeconds_ = dodgeLeft_ = seconds;
    // Easing off as 1 - u^2 over the step covers two thirds of top speed x time.
    dodgeSpeed_ = 1.5f * std::max(0.0f, distance) / seconds;
    assistStepLeft_ = 0;
    if (sprinting_) SetSprinting(false);
}

float ThirdPersonController::groundSpeed() const {
    engine::CharacterMover* m = mover();
    return m ? Flat(m->velocity()).length() : 0;
}

engine::Vec3 ThirdPersonController::CameraForward() const {
    if (engine::GameObject* cam = cameraReference.get()) {
        engine::Vec3 f = Flat(cam->transform().forward());
        // Looking straight down or up, forward has almost no part across the ground, so the
        // camera's up vector supplies the heading.
        if (f.lengthSquared() < 1e-4f) f = Flat(cam->transform().up());
        if (f.lengthSquared() > 1e-6f) return f.normalized();
    }
    return {0, 0, 1};
}

engine::Vec3 ThirdPersonController::MoveDirection() const {
    const engine::Vec3 forward = CameraForward();
    const engine::Vec3 right = engine::cross({0, 1, 0}, forward);
    engine::Vec3 dir = forward * moveInput_.y + right * moveInput_.x;
    const float len = dir.length();
    return len > 1 ? dir / len : dir;
}

void ThirdPersonController::onFirstUpdate() {
    Character::onFirstUpdate();
    facing_ = forward();
    if (facing_.lengthSquared() < 1e-6f) facing_ = {0, 0, 1};
}

void ThirdPersonController::SetSprinting(bool sprinting) { sprinting_ = sprinting; }

// Starting takes sprintMinStamina, but a running sprint lasts until stamina is gone. The gap keeps
// it from flickering on and off near empty.
void ThirdPersonController::UpdateSprint(float dt) {
    const bool wanted =
        sprintInput_ && !strafeFacing_ && !movementLocked_ && !isDead && !isDodging() && moveInput_.length() > 0.5f;
    if (sprinting_) {
        if (wanted) DrainStamina(sprintStaminaPerSecond * dt);
        if (!wanted || currentStamina <= 0) SetSprinting(false);
    } else if (wanted && grounded_ && currentStamina >= sprintMinStamina) {
        SetSprinting(true);
    }
}

engine::Vec3 ThirdPersonController::WishVelocity() const {
    if (movementLocked_ || isDead) return {};
    const engine::Vec3 dir = MoveDirection();
    const float m = dir.length();
    if (m < 0.05f) return {};
    // The two ranges meet at walkSpeed. With the defaults, a stick at 0.25 gives 0.8 m/s and one
    // at 0.75 gives 2.9.
    float speed = sprinting_ ? sprintSpeed
                  : m <= 0.5f ? walkSpeed * (m / 0.5f)
                              : walkSpeed + (runSpeed - walkSpeed) * ((m - 0.5f) / 0.5f);
    if (strafeFacing_) speed = std::min(speed, strafeSpeed);
    return dir / m * speed;
}

// The first case that applies wins, so an attack assist turns the body even while movement is
// locked. With no case, the target stays the present facing and nothing turns.
void ThirdPersonController::UpdateFacing(float dt) {
    engine::Vec3 target = facing_;
    float rate = turnSpeed;
    if (assistLeft_ > 0 && assistPoint_) {
        target = Flat(*assistPoint_ - position());
        rate = turnSpeed * 2;
        assistLeft_ -= dt;
    } else if (isClimbing()) {
        target = -climb_.wallNormal;
        rate = turnSpeed * 2;
    } else if (isDodging()) {
        // It keeps its eyes where they were.
    } else if (strafeFacing_) {
        target = *strafeFacing_;
    } else if (!movementLocked_ && !isDead) {
        engine::Vec3 dir = MoveDirection();
        if (dir.length() > 0.1f) target = dir;
    }
    facing_ = TurnTowards(facing_, target, rate * dt);
    gameObject().transform().setWorldRotation(engine::Quat::lookRotation(facing_));
}

void ThirdPersonController::onUpdate() {
    Character::onUpdate();
    UpdateFacing(engine::time().deltaTime());
    if (engine::AnimatorParameters* a = animator()) {
        // A climber counts as grounded for the animator, so hanging in the air does not look like
        // a fall.
        a->setFloat(animatorIds().Speed, isClimbing() ? 0 : groundSpeed());
        a->setBool(animatorIds().IsGrounded, grounded_ || isClimbing());
    }
}

void ThirdPersonController::Walk(float dt) {
    engine::CharacterMover& m = *mover();
    engine::Vec3 wish = WishVelocity();
    if (assistPoint_ && assistStepLeft_ > 0 && grounded_ && !isDead) {
        // The swing closes in on its target, never past its reach.
        engine::Vec3 to = Flat(*assistPoint_ - position());
        const float d = to.length();
        if (d > assistReach_ && d > 1e-3f) {
            // The smallest of the budget, the gap still to close and 4 m/s for this step; dividing
            // by dt turns that distance into a speed.
            const float step = std::min({assistStepLeft_, d - assistReach_, 4.0f * dt});
            wish = to / d * (step / dt);
            assistStepLeft_ -= step;
        } else {
            assistStepLeft_ = 0;
        }
    }
    engine::Vec3 across = Flat(velocity_);
    if (dodgeLeft_ > 0 && !isDead) {
        // Runs from 0 to 1 over the dodge: full speed at the start, three quarters at half time.
        // The dodge sets the speed outright, past the acceleration limit below.
        const float u = 1 - dodgeLeft_ / dodgeSeconds_;
        across = dodgeWay_ * (dodgeSpeed_ * (1 - u * u));
        dodgeLeft_ = std::max(0.0f, dodgeLeft_ - dt);
    } else {
        dodgeLeft_ = 0;
        engine::Vec3 change = wish - across;
        // Limits the change of velocity, so braking and turning are capped too: 0.44 m/s per 0.02
        // s step on the ground, three tenths of that in the air.
        const float most = (grounded_ ? acceleration : acceleration * 0.3f) * dt;
        if (change.length() > most) change = change.normalized() * most;
        across += change;
    }

    coyote_ = grounded_ ? coyoteSeconds : coyote_ - dt;
    jumpBuffer_ -= dt;
    float up = velocity_.y;
    // SpendStamina comes last so that stamina is not charged unless every other condition holds.
    // Clearing both timers below keeps one press from jumping twice.
    if (jumpBuffer_ > 0 && coyote_ > 0 && !movementLocked_ && !isDead && SpendStamina(jumpStaminaCost)) {
        // The take-off speed that gravity uses up at jumpHeight: with the defaults, the root of
        // 44, about 6.6 m/s.
        up = std::sqrt(2 * gravity * jumpHeight);
        coyote_ = 0;
        jumpBuffer_ = 0;
        grounded_ = false;
        if (engine::AnimatorParameters* a = animator()) a->setTrigger(animatorIds().Jump);
    }
    up -= gravity * dt;
    velocity_ = m.moveAndSlide({across.x, up, across.z});
    grounded_ = m.isOnFloor();
}

void ThirdPersonController::onPhysicsStep() {
    engine::CharacterMover* m = mover();
    if (!m || !m->enabled()) return;
    const float dt = engine::time().fixedDeltaTime();
    if (isClimbing()) {
        ClimbStep(dt);
        return;
    }
    UpdateSprint(dt);
    Walk(dt);
    // Ladders come first and may be caught in mid-air; a ledge needs the floor and is tried only
    // if no ladder was taken.
    if (!movementLocked_ && !isDead && !TryStartLadder() && grounded_) TryStartLedgeClimb();
}

}  // namespace kit
