/*
 * Carries a guard's body: it turns the intentions set by the decision code into facing and
 * movement, and feeds animation changes, blows and parries back into the state of the fight. Each
 * frame onUpdate lets Think decide, then turns the guard and tells the animator; each physics step
 * SteerVelocity reads the chosen destination and the mover carries it out. Swings are shared with
 * the decision code through attacking_, swingPending_ and telegraphLeft_, and the animator's
 * callbacks move them on. Start must run first, as it sets the home, the facing and the first
 * state.
 */
#include "kit/ai/AIController.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/Navigation.h"
#include "engine/physics/CharacterMover.h"
#include "engine/runtime/Engine.h"
#include "kit/ai/AttackTokens.h"
#include "kit/combat/MeleeManager.h"
#include "kit/combat/MeleeWeapon.h"
#include "kit/core/AnimatorNames.h"

namespace kit {

namespace {
constexpr float kDeg = 180.0f / 3.14159265f;
constexpr float kAcceleration = 16;

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }
// Degrees from +z towards +x: {0, 0, 1} gives 0 and {1, 0, 0} gives 90.
float Yaw(const engine::Vec3& d) { return std::atan2(d.x, d.z) * kDeg; }
}  // namespace

// The raw pointer is handed out only while the reference beside it is alive, so SetTarget must
// change the two together.
Character* AIController::target() const { return target_.expired() ? nullptr : targetCharacter_; }

void AIController::SetTarget(Character* c) {
    if (c) target_ = engine::refOf<engine::Component>(*c);
    else target_.reset();
    targetCharacter_ = c;
}

// Measured on the ground plane. Without a target it is so large that tests for being near fail by
// themselves.
float AIController::DistanceToTarget() const {
    Character* t = target();
    return t ? Flat(t->position() - position()).length() : 1e9f;
}

// Looks the component up without AttackTokens::Of, so that merely asking does not add one to the
// target.
bool AIController::holdsAttackToken() const {
    Character* t = target();
    if (!t) return false;
    auto* tokens = t->gameObject().getComponent<AttackTokens>();
    return tokens && tokens->Holds(*this);
}

void AIController::Start() {
    ResetVitals();
    MeleeManager* melee = meleeManager();
    if (melee && !melee->CurrentRightWeapon()) {
        // A guard holds its own sword from the start.
        MeleeWeapon* sword = nullptr;
        gameObject().visit([&](engine::GameObject& o) {
            // visit goes on after a find, so this keeps the first fitting weapon.
            if (sword) return;
            if (auto* w = o.getComponent<MeleeWeapon>(); w && w->meleeType != MeleeWeapon::MeleeType::OnlyDefense)
                sword = w;
        });
        if (sword) melee->SetRightWeapon(sword);
    }
    if (melee)
        if (MeleeWeapon* sword = melee->CurrentRightWeapon(); sword && !sword->equipped()) sword->Equip();
    if (engine::AnimatorParameters* a = animator()) {
        a->setBool(animatorIds().IsArmed, melee && melee->CurrentRightWeapon());
        a->setFloat(animatorIds().AttackSpeed, attackSpeed);
    }
    home_ = position();
    facing_ = forward();
    if (facing_.lengthSquared() < 1e-6f) facing_ = {0, 0, 1};
    state_ = patrolPoints.empty() ? State::Idle : State::Patrol;
    // Spread the guards' senses over the frames, the same way every run.
    senseIn_ = engine::random().rangeFloat(0, 0.2f);
    circleAngle_ = engine::random().rangeFloat(0, 360);
    circleDirection_ = engine::random().range(0, 2) ? 1.0f : -1.0f;
}

// A hidden guard must not keep one of the few places round the target.
void AIController::onHidden() {
    ReleaseToken();
    Character::onHidden();
}

void AIController::onUpdate() {
    Character::onUpdate();
    const float dt = engine::time().deltaTime();
    if (!isDead && Awake() && !holdStill) Think(dt);
    else if (!isDead) StandStill();
    Face(dt);
    if (engine::AnimatorParameters* a = animator()) {
        auto* mover = gameObject().getComponent<engine::CharacterMover>();
        a->setFloat(animatorIds().Speed, mover ? Flat(mover->velocity()).length() : 0);
        a->setBool(animatorIds().IsBlocking, blocking_);
        a->setBool(animatorIds().IsGrounded, grounded_);
    }
}

// Turns facing_ towards what it wants by at most turnSpeed * dt; at 540 degrees a second and 60
// frames that is 9 degrees a frame.
void AIController::Face(float dt) {
    engine::Vec3 want = facing_;
    Character* t = target();
    // swingFor_ counts from the cue. By default the aim locks at 0.3 s, just before the wind-up
    // ends at 0.33 s, so a sidestep after that is not followed.
    const bool committed = attacking_ && swingFor_ > commitSeconds;
    if (isDead || staggerLeft_ > 0 || committed) {
        // Where it was facing.
    } else if (faceTarget_ && t) {
        want = Flat(t->position() - position());
    } else if (Flat(velocity_).length() > 0.3f) {
        want = Flat(velocity_);
    }
    if (want.lengthSquared() > 1e-6f) {
        const float a = Yaw(facing_), b = Yaw(want);
        // remainder picks the short way round: from 170 to -170 the difference is -340, which
        // becomes a turn of 20.
        const float turn = std::clamp(std::remainder(b - a, 360.0f), -turnSpeed * dt, turnSpeed * dt);
        const float r = (a + turn) / kDeg;
        facing_ = {std::sin(r), 0, std::cos(r)};
    }
    gameObject().transform().setWorldRotation(engine::Quat::lookRotation(facing_));
}

// The velocity wanted now, zero when it should stand. Far off it follows the crowd's velocity,
// nearer it heads straight for the destination.
engine::Vec3 AIController::SteerVelocity() const {
    if (!moving_ || isDead || attacking_ || staggerLeft_ > 0 || recoverLeft_ > 0) return {};
    engine::Vec3 to = Flat(destination_ - position());
    const float d = to.length();
    if (d < 0.15f) return {};
    engine::NavAgent* nav = agent();
    if (nav && engine::navigation().ready() && d > kStepsStraightWithin) {
        engine::Vec3 v = nav->desiredVelocity();
        // Almost no speed from the crowd is still obeyed while the destination can be reached;
        // only an unreachable one falls through to the straight line.
        if (v.length() > 0.05f || !nav->unreachable()) return v.length() > speed_ ? v.normalized() * speed_ : v;
    }
    // Slows on arrival: 0.3 m away it wants at most 1.2 m/s, which keeps it from overshooting.
    return to / d * std::min(speed_, d * 4);
}

void AIController::onPhysicsStep() {
    auto* mover = gameObject().getComponent<engine::CharacterMover>();
    if (!mover || !mover->enabled()) return;
    const float dt = engine::time().fixedDeltaTime();
    engine::Vec3 wish = SteerVelocity();
    engine::Vec3 across = Flat(velocity_);
    engine::Vec3 change = wish - across;
    // The most the ground speed may change in one step: at 16 m/s² a standing guard reaches 3.6
    // m/s in about 0.23 s.
    const float most = kAcceleration * dt;
    if (change.length() > most) change = change.normalized() * most;
    across += change;
    const float up = velocity_.y - gravity * dt;
    // Keeps the velocity the mover returns, so the next step and Face start from that and not from
    // the wish.
    velocity_ = mover->moveAndSlide({across.x, up, across.z});
    grounded_ = mover->isOnFloor();
}

// Entering an attack state confirms the swing that ReleaseSwing asked for. Leaving one ends the
// swing, unless a new one is winding up or pending: the old clip's exit must not cancel a
// follow-up.
void AIController::onAnimationStateChanged(int layer, std::string_view from, std::string_view to) {
    if (layer != 0 || isDead) return;
    if (anim::IsAttackState(to)) {
        swing_ = std::string(to);
        attacking_ = true;
        swingPending_ = false;
        windowSeen_ = false;
        if (MeleeManager* melee = meleeManager()) {
            melee->CloseAttackWindow();
            melee->strongSwing = to == anim::StateStrongAttack;
        }
    } else if (anim::IsAttackState(from) && attacking_ && !swingPending_ && telegraphLeft_ <= 0) {
        AttackEnded();
    }
}

void AIController::onAnimationEvent(const engine::AnimationEventInfo& e) {
    MeleeManager* melee = meleeManager();
    if (!melee || isDead) return;
    // The state must match the swing under way, so a late event from a clip still blending out
    // cannot open the blade. Closing is laxer and also works once AttackEnded has cleared swing_.
    if (e.name == anim::EventHitOpen && attacking_ && e.layer == 0 && e.state == swing_) {
        windowSeen_ = true;
        melee->OpenAttackWindow();
    } else if (e.name == anim::EventHitClose && (e.state == swing_ || swing_.empty())) {
        melee->CloseAttackWindow();
    }
}

void AIController::OnDamaged(const Damage& damage, const DamageResult& result, bool hitReaction) {
    if (!target())
        if (auto sender = damage.sender.lock())
            if (auto* c = sender->getComponent<Character>(); c && c != this) Notice(*c, true);
    engine::AnimatorParameters* a = animator();
    if (result.blocked) {
        if (a) a->setTrigger(animatorIds().BlockHit);
        // Its guard held: it lowers it and swings back as soon as a token lets
        // it (one it holds still from its last swing, or the next free one).
        blocking_ = false;
        blockLeft_ = 0;
        cooldownLeft_ = 0;
        recoverLeft_ = 0;
        releaseAfterRecover_ = false;
        return;
    }
    // Only blows that ask for a reaction are counted. With poise 3 the first two return here and
    // the third flinches; a poise of 0 or less acts as 1.
    if (!hitReaction || ++hitsSinceFlinch_ < std::max(1, poise)) return;
    hitsSinceFlinch_ = 0;
    if (a) a->setTrigger(animatorIds().Hit);
    OnHitReaction();
    RecordStagger(&damage);
}

void AIController::OnHitReaction() {
    InterruptAttack();
    blocking_ = false;
    blockLeft_ = 0;
    // The longer stagger wins: a flinch of 0.55 s does not shorten a parry stagger with 0.9 s
    // left.
    staggerLeft_ = std::max(staggerLeft_, staggerSeconds);
}

void AIController::OnParried() {
    InterruptAttack();
    blocking_ = false;
    blockLeft_ = 0;
    staggerLeft_ = std::max(staggerLeft_, parriedStaggerSeconds);
    // Holds until the riposte is taken or Think sees the stagger run out.
    riposteOpen_ = true;
    if (engine::AnimatorParameters* a = animator()) a->setTrigger(animatorIds().Stagger);
}

void AIController::OnBlowBlocked() {
    InterruptAttack();
    staggerLeft_ = std::max(staggerLeft_, recoilSeconds);
    if (engine::AnimatorParameters* a = animator()) a->setTrigger(animatorIds().Recoil);
}

void AIController::OnDeath() {
    InterruptAttack();
    // InterruptAttack returns early when no swing is under way, so a guard that dies while
    // recovering gives its token back here.
    ReleaseToken();
    blocking_ = false;
    moving_ = false;
    state_ = State::Dead;
    if (engine::NavAgent* nav = agent()) nav->stop();
}

}  // namespace kit
