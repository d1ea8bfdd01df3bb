// A guard's decisions, every frame: patrol, chase, and the fight round its
// target with the attack token.
#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "kit/ai/AIController.h"
#include "kit/ai/AttackTokens.h"
#include "kit/combat/FightLog.h"
#include "kit/combat/MeleeManager.h"
#include "kit/combat/MeleeWeapon.h"
#include "kit/core/AnimatorNames.h"

namespace kit {

namespace {
constexpr float kSenseSeconds = 0.2f;
constexpr float kSwingStartTimeout = 0.3f;
constexpr float kGiveUpDistance = 18;
constexpr float kEngageMargin = 2.0f;   // beyond the fight distance it is still a fight
constexpr float kLeaveMargin = 5.0f;    // beyond that it chases again
constexpr float kArrived = 0.6f;
constexpr float kBlockReach = 3.0f;     // metres: a swing nearer than this may be blocked
constexpr float kUnblockableFlash = 0.8f;  // the whole guard, as its cue

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

// Only notes where to go and how fast. SteerVelocity turns that into movement in the physics step,
// and gives no speed during a swing, a stagger or a recovery.
void AIController::GoTo(const engine::Vec3& point, float speed) {
    moving_ = true;
    destination_ = point;
    speed_ = speed;
    if (engine::NavAgent* nav = agent()) {
        nav->params.maxSpeed = speed;
        // Stepping straight there, it needs no way from the crowd (a margin
        // below the distance, for the way it goes before the crowd next steers).
        if (Flat(point - position()).length() > kStepsStraightWithin - 0.5f) nav->setDestination(point);
        else nav->stop();
    }
}

void AIController::StandStill() {
    moving_ = false;
    if (engine::NavAgent* nav = agent()) nav->stop();
}

// The tokens sit on the target's own object, so this must run while the target is still set; after
// SetTarget(nullptr) it finds nothing to give back.
void AIController::ReleaseToken() {
    if (Character* t = target())
        if (auto* tokens = t->gameObject().getComponent<AttackTokens>()) tokens->GiveBack(*this);
}

// Timers run before the state's decision, so a swing or block that ends this frame is already
// settled when Patrol, Chase or Fight looks at it.
void AIController::Think(float dt) {
    if ((senseIn_ -= dt) <= 0) {
        // Adding the interval, not resetting to it, carries the overshoot into the next wait, so
        // frames of uneven length do not slow the senses down.
        senseIn_ += kSenseSeconds;
        Sense();
    }
    cooldownLeft_ = std::max(0.0f, cooldownLeft_ - dt);
    if (blockLeft_ > 0 && (blockLeft_ -= dt) <= 0) blocking_ = false;
    if (attacking_) {
        swingFor_ += dt;
        if (telegraphLeft_ > 0 && (telegraphLeft_ -= dt) <= 0) ReleaseSwing();
        // Should the animator not enter an attack state after the trigger, no state change would
        // end the swing; after 0.3 s it is ended here.
        if (swingPending_ && (pendingFor_ += dt) > kSwingStartTimeout) AttackEnded();
    }
    // While it staggers, the recovery and the state's decision wait, but the cooldown above keeps
    // running. A riposte not taken by the end is lost.
    if (staggerLeft_ > 0) {
        if ((staggerLeft_ -= dt) <= 0) riposteOpen_ = false;
        StandStill();
        return;
    }
    // The token is kept through the recovery that AttackEnded sets, and the cooldown is drawn only
    // once it is back.
    if (recoverLeft_ > 0 && (recoverLeft_ -= dt) <= 0 && releaseAfterRecover_) {
        releaseAfterRecover_ = false;
        ReleaseToken();
        cooldownLeft_ = engine::random().rangeFloat(minAttackCooldown, maxAttackCooldown);
    }
    Character* t = target();
    // The target is cleared last because both calls before it reach the tokens through target().
    // ReleaseToken is needed as well, since InterruptAttack does nothing when no swing is under
    // way, as in a recovery.
    if (t && t->isDead) {
        InterruptAttack();
        ReleaseToken();
        SetTarget(nullptr);
        blocking_ = false;
        state_ = patrolPoints.empty() ? State::Idle : State::Patrol;
    }
    // Fight sets this again each frame, so a guard that leaves the fight goes back to facing the
    // way it walks.
    faceTarget_ = false;
    switch (state_) {
        case State::Idle:
        case State::Patrol: Patrol(dt); break;
        case State::Chase: Chase(dt); break;
        case State::Combat: Fight(dt); break;
        case State::Dead: break;
    }
}

// Serves Idle too, and the way back after a lost chase: without points it walks to home_ and
// stands once within 0.6 m of it.
void AIController::Patrol(float dt) {
    if (patrolPoints.empty()) {
        if (Flat(home_ - position()).length() > kArrived) GoTo(home_, walkSpeed);
        else StandStill();
        return;
    }
    state_ = State::Patrol;
    // patrolPoints is public and may have shrunk since the last frame, so the index is wrapped
    // before use.
    patrolIndex_ %= patrolPoints.size();
    const engine::Vec3& point = patrolPoints[patrolIndex_];
    if (Flat(point - position()).length() > kArrived) {
        GoTo(point, walkSpeed);
        // Refilled all the way there, so the wait counts from the arrival.
        waitLeft_ = patrolWaitSeconds;
        return;
    }
    StandStill();
    if ((waitLeft_ -= dt) <= 0) patrolIndex_ = (patrolIndex_ + 1) % patrolPoints.size();
}

void AIController::Chase(float) {
    Character* t = target();
    if (!t) {
        state_ = State::Patrol;
        return;
    }
    const float d = DistanceToTarget();
    // Both must hold: a target unseen for 9 s but only 10 m from the guard is still hunted at
    // lastKnown_.
    if (unseenFor_ > loseTargetSeconds && d > kGiveUpDistance) {
        // Lost: back to the post or the round.
        SetTarget(nullptr);
        state_ = State::Patrol;
        return;
    }
    // By default a fight starts within 3.6 + 2 = 5.6 m and Fight drops it beyond 3.6 + 5 = 8.6 m.
    // The gap keeps a guard from flickering between the two states.
    if (d <= fightDistance + kEngageMargin && unseenFor_ < 1) {
        state_ = State::Combat;
        return;
    }
    GoTo(unseenFor_ > 0 ? lastKnown_ : t->position(), runSpeed);
}

// Compares the target's swing count with the last one seen, so a swing gets one roll however many
// frames it lasts, even if the guard could not block then. Without a target the distance is 1e9,
// which fails the test before t is used.
void AIController::MaybeBlock() {
    Character* t = target();
    const MeleeFighter* f = t ? t->fighter() : nullptr;
    const int swings = f ? f->SwingsStarted() : 0;
    const bool fresh = swings != targetSwings_;
    targetSwings_ = swings;
    // Each swing of the fighter's is a chance to meet it; its own swing comes first.
    if (fresh && !attacking_ && DistanceToTarget() < kBlockReach && FacesPoint(t->position(), 60) &&
        engine::random().rangeFloat(0, 1) < blockChance) {
        blocking_ = true;
        blockLeft_ = blockSeconds;
    }
}

void AIController::Fight(float dt) {
    Character* t = target();
    if (!t) {
        state_ = State::Patrol;
        return;
    }
    const float d = DistanceToTarget();
    if (d > fightDistance + kLeaveMargin && !attacking_) {
        ReleaseToken();
        state_ = State::Chase;
        return;
    }
    faceTarget_ = true;
    MaybeBlock();
    AttackTokens& tokens = AttackTokens::Of(t->gameObject());
    if (attacking_ || recoverLeft_ > 0) {
        StandStill();
        return;
    }
    // TryTake comes last because it takes a token when it succeeds: a guard that is cooling down
    // or blocking must not fill a place. A token already held stays held whatever the cooldown.
    const bool holding = tokens.Holds(*this) || (cooldownLeft_ <= 0 && !blocking_ && tokens.TryTake(*this));
    if (holding) {
        // Between 1.5 and 1.7 m the reach is good, but a guard not yet facing its target keeps
        // stepping in rather than swinging.
        if (d <= attackRange && FacesPoint(t->position(), attackAngle) && !blocking_) {
            StandStill();
            StartAttack();
        } else if (d > attackRange - 0.2f) {
            GoTo(t->position(), d > fightDistance ? runSpeed : walkSpeed * 1.4f);
        } else {
            StandStill();
        }
        return;
    }
    // Waiting its turn: round the fighter on a ring, now one way, now the other.
    if ((circleTurnIn_ -= dt) <= 0) {
        circleTurnIn_ = engine::random().rangeFloat(2.0f, 4.0f);
        circleDirection_ = engine::random().range(0, 3) == 0 ? -circleDirection_ : circleDirection_;
    }
    // The guard's bearing round the target. Within a centimetre of it there is no bearing to
    // measure, so circleAngle_ (degrees, hence the division) stands in.
    const engine::Vec3 from = Flat(position() - t->position());
    float angle = from.lengthSquared() > 1e-4f ? std::atan2(from.x, from.z) : circleAngle_ / 57.2957795f;
    // A lead, not a step per frame: 1.1 / 3.6 * 0.6 is about 0.18 radians, or 0.66 m along the
    // ring. Measured anew from where the guard is, the spot stays ahead of it, beyond the 0.3 m at
    // which it would stop.
    angle += circleDirection_ * (strafeSpeed / fightDistance) * 0.6f;
    const engine::Vec3 spot = t->position() + engine::Vec3{std::sin(angle), 0, std::cos(angle)} * fightDistance;
    if (Flat(spot - position()).length() > 0.3f) GoTo(spot, std::abs(d - fightDistance) > 1.0f ? runSpeed * 0.7f : strafeSpeed);
    else StandStill();
}

bool AIController::unblockableSwing() const {
    const MeleeManager* melee = meleeManager();
    return attacking_ && melee && melee->SwingUnblockable(strong_);
}

// Writes both flags each time, so switching off clears them whichever kind of swing was held.
void AIController::SetWindUp(bool on) {
    if (engine::AnimatorParameters* a = animator()) {
        a->setBool(animatorIds().IsWindingUp, on && !strong_);
        a->setBool(animatorIds().IsStrongWindUp, on && strong_);
    }
}

// Needs attacking_ and strong_ already set, because unblockableSwing reads them.
void AIController::Cue() {
    MeleeManager* melee = meleeManager();
    if (MeleeWeapon* sword = melee ? melee->CurrentRightWeapon() : nullptr) sword->Glint(1);
    const bool unblockable = unblockableSwing();
    if (unblockable) SetHitFlash(kUnblockableFlash);
    FightEvent e;
    e.kind = FightEvent::Kind::Cue;
    e.by = faction;
    e.actor = gameObject().ref();
    if (Character* t = target()) e.target = t->gameObject().ref();
    e.at = position();
    e.unblockable = unblockable;
    FightLog::Current().Record(e);
}

// May refuse, without an animator, a weapon in the right hand or the stamina. It then leaves
// attacking_ as it was, which is how AttackEnded tells; Fight simply tries again next frame.
void AIController::StartAttack() {
    engine::AnimatorParameters* a = animator();
    MeleeManager* melee = meleeManager();
    if (!a || !melee || !melee->CurrentRightWeapon()) return;
    const bool strong = strongAttackChance > 0 && engine::random().rangeFloat(0, 1) < strongAttackChance;
    if (!SpendStamina(strong ? melee->strongAttackStaminaCost : melee->weakAttackStaminaCost)) return;
    a->setFloat(animatorIds().AttackSpeed, attackSpeed);
    strong_ = strong;
    melee->strongSwing = strong;
    attacking_ = true;
    swingPending_ = false;
    windowSeen_ = false;
    swingFor_ = 0;
    blocking_ = false;
    // The wind-up held: what a player reads before the blow.
    telegraphLeft_ = std::max(telegraphSeconds, 1e-3f);
    SetWindUp(true);
    ++swingsStarted_;
    Cue();
}

void AIController::ReleaseSwing() {
    telegraphLeft_ = 0;
    if (engine::AnimatorParameters* a = animator()) {
        SetWindUp(false);
        a->setTrigger(strong_ ? animatorIds().StrongAttack : animatorIds().Attack);
    }
    // Cleared when the animator enters an attack state; until then Think counts pendingFor_
    // towards the timeout.
    swingPending_ = true;
    pendingFor_ = 0;
}

// The one way out of a swing, whether it played out, never started or was interrupted: it clears
// the swing, then either chains another or begins the recovery.
void AIController::AttackEnded() {
    const bool wasStrong = strong_;
    attacking_ = false;
    swingPending_ = false;
    telegraphLeft_ = 0;
    SetWindUp(false);
    strong_ = false;
    swing_.clear();
    if (MeleeManager* melee = meleeManager()) {
        melee->CloseAttackWindow();
        melee->strongSwing = false;
    }
    if (engine::AnimatorParameters* a = animator()) {
        // A trigger the animator has not used yet could otherwise set off a swing later, with no
        // cue before it.
        a->resetTrigger(animatorIds().Attack);
        a->resetTrigger(animatorIds().StrongAttack);
    }
    // Another swing while the fighter is still there: announced as the first was.
    if (!isDead && staggerLeft_ <= 0 && !wasStrong && comboCount_ + 1 < maxCombo && holdsAttackToken() &&
        DistanceToTarget() <= attackRange + 0.4f && engine::random().rangeFloat(0, 1) < comboChance) {
        // With maxCombo 3, counts 0 and 1 allow a follow-up and 2 does not, so three swings at
        // most. If StartAttack refuses, the guard falls through to the normal recovery.
        const int combo = comboCount_ + 1;
        StartAttack();
        comboCount_ = combo;
        if (attacking_) return;
    }
    comboCount_ = 0;
    recoverLeft_ = recoverSeconds;
    releaseAfterRecover_ = true;
}

void AIController::InterruptAttack() {
    if (!attacking_) return;
    // Makes the follow-up test in AttackEnded fail, since comboCount_ + 1 is then above maxCombo.
    comboCount_ = maxCombo;  // no follow-up
    AttackEnded();
    comboCount_ = 0;
    // A flinch is its recovery; the token goes back at once.
    recoverLeft_ = 0;
    releaseAfterRecover_ = false;
    ReleaseToken();
    cooldownLeft_ = engine::random().rangeFloat(minAttackCooldown, maxAttackCooldown);
}

}  // namespace kit
