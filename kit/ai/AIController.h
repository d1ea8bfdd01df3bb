#pragma once
// A guard's mind and body (every guard, captain, royal guard, the king and
// the duel opponents): it stands or patrols, notices the fighter, chases it
// over the level's navigation mesh, and fights it fairly and readably.
//
// Units: metres, seconds of game time, degrees.
//
// - Idle or patrol: with `patrolPoints` it walks from one to the next and
//   waits `patrolWaitSeconds` at each; without, it keeps its post.
// - Noticing (checked five times a second): the fighter (`targetTag`) in
//   sight (within `sightRange`, within `sightAngle` of its facing, no wall
//   between), or heard (within `hearingRange`, `sprintHearingRange` while it
//   sprints, `fightHearingRange` while it swings), or a blow from it. A guard
//   that notices calls the others within `shoutRange` that can see it.
// - Chase: runs to the fighter at `runSpeed`. Out of sight for
//   `loseTargetSeconds` and far away, it gives up and goes back.
// - Fight: at most the fighter's attack tokens (two) close in at a time; a
//   guard with a token steps within `attackRange`, faces the fighter and
//   swings. Every swing is announced: its blade glints (and, unblockable, the
//   whole guard flashes) and the fight log hears a Cue (the sound), then it
//   holds its wind-up for `telegraphSeconds` before the swing plays at
//   `attackSpeed`, so the blade can hurt no sooner than 24 frames after the
//   cue; it stops turning `commitSeconds` after the cue, so a player who
//   watches can step away, dodge, block or parry. Then it stands
//   `recoverSeconds`, gives the token back and waits `minAttackCooldown` to
//   `maxAttackCooldown` before asking again. With `comboChance` it follows a
//   swing with another (announced too; up to `maxCombo` swings), with
//   `strongAttackChance` it swings the long cleave. The guards without a
//   token keep `fightDistance` away and circle, facing the fighter.
// - Block: as the fighter starts a swing close in front of it, it raises its
//   guard with `blockChance` for `blockSeconds`; the blow rebounds off it (the
//   fighter recoils) and it swings back as soon as a token lets it.
// - Its own blow parried: it staggers `parriedStaggerSeconds` (no swing, no
//   block), open to a riposte (the first blow it takes then deals double);
//   its blow blocked: it rebounds for `recoilSeconds`.
// - Hit: every `poise`-th blow that gets through makes it flinch
//   (`staggerSeconds`), which stops its swing; a blow from out of the blue
//   turns it to the one who dealt it.
// - Death: it drops, its sword falls from its hand, it gives its token back
//   and lies out of everybody's way.
//
// Start (its first update) is virtual: the game scales the guard there
// before the kit fills its health and starts it. So is Awake: while it is
// false the guard stands where it is and starts nothing (a swing under way
// plays out).
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/nav/NavAgent.h"
#include "kit/character/Character.h"
#include "kit/combat/MeleeFighter.h"

namespace kit {

class AIController : public Character, public MeleeFighter, public engine::AnimationEventListener {
    BK_COMPONENT(AIController)
public:
    enum class State { Idle, Patrol, Chase, Combat, Dead };

    // Movement.
    float walkSpeed = 1.5f;
    float runSpeed = 3.6f;
    float strafeSpeed = 1.1f;
    float turnSpeed = 540;
    float gravity = 20;
    // Senses.
    float sightRange = 14;
    float sightAngle = 65;
    float hearingRange = 4;
    float sprintHearingRange = 9;
    float fightHearingRange = 7;
    float shoutRange = 10;
    float loseTargetSeconds = 8;
    // Fighting.
    float attackRange = 1.7f;
    float attackAngle = 30;
    float fightDistance = 3.6f;
    float attackSpeed = 0.8f;
    float telegraphSeconds = 0.33f;      // the cue to the swing: the wind-up held
    float commitSeconds = 0.3f;          // from the cue: it stops turning
    float recoverSeconds = 0.5f;
    float minAttackCooldown = 1.2f, maxAttackCooldown = 2.2f;
    int maxCombo = 1;
    float comboChance = 0;
    float strongAttackChance = 0;
    float blockChance = 0.25f;
    float blockSeconds = 0.9f;
    int poise = 1;
    float staggerSeconds = 0.55f;        // a flinch
    float parriedStaggerSeconds = 1.0f;  // reeling from a parry
    float recoilSeconds = 0.3f;          // its blow rebounding off a block
    // Patrol.
    std::vector<engine::Vec3> patrolPoints;
    float patrolWaitSeconds = 2;
    std::string targetTag = "Player";
    // A sparring dummy: it stands where it is, facing as it was put, takes
    // blows and starts nothing (no chase, swing or block).
    bool holdStill = false;

    State state() const { return state_; }
    Character* target() const;
    void SetTarget(Character* newTarget);
    bool isAttacking() const { return attacking_; }
    bool isBlocking() const { return blocking_; }
    // From the cue until the blade can hurt: what a player sees coming.
    bool windingUp() const { return attacking_ && !windowSeen_; }
    // The wind-up held before the swing plays (the cue's part of it).
    bool telegraphing() const { return attacking_ && telegraphLeft_ > 0; }
    // The swing under way (or coming) is the strong cleave / goes through a held block.
    bool strongSwing() const { return attacking_ && strong_; }
    bool unblockableSwing() const;
    bool isStaggered() const { return staggerLeft_ > 0; }
    bool holdsAttackToken() const;
    int swingsStarted() const { return swingsStarted_; }

    // MeleeFighter.
    bool IsAttacking() const override { return attacking_; }
    bool IsBlocking() const override { return blocking_; }
    bool IsStaggered() const override { return staggerLeft_ > 0; }
    int SwingsStarted() const override { return swingsStarted_; }
    void OnHitReaction() override;
    void OnParried() override;
    void OnBlowBlocked() override;
    bool OpenToRiposte() const override { return riposteOpen_ && staggerLeft_ > 0; }
    void OnRiposteTaken() override { riposteOpen_ = false; }
    void ThrowShuriken() override {}  // guards throw nothing

    void onFirstUpdate() override { Start(); }
    void onUpdate() override;
    void onPhysicsStep() override;
    void onAnimationEvent(const engine::AnimationEventInfo& event) override;
    void onAnimationStateChanged(int layer, std::string_view from, std::string_view to) override;
    void onHidden() override;

protected:
    virtual bool Awake() const { return true; }
    // The kit's start: full health and stamina, the sword in hand, patrol or
    // post, and the senses running.
    virtual void Start();
    void OnDamaged(const Damage& damage, const DamageResult& result, bool hitReaction) override;
    void OnDeath() override;

private:
    // Senses (AISenses.cpp).
    void Sense();
    bool CanSee(const Character& c) const;
    bool CanHear(const Character& c) const;
    void Notice(Character& c, bool shout);
    // Decisions (AICombat.cpp).
    void Think(float dt);
    void Patrol(float dt);
    void Chase(float dt);
    void Fight(float dt);
    void StartAttack();
    void ReleaseSwing();
    void AttackEnded();
    void SetWindUp(bool on);
    void Cue();
    void InterruptAttack();
    void ReleaseToken();
    void MaybeBlock();
    void GoTo(const engine::Vec3& point, float speed);
    void StandStill();
    // Movement (AIController.cpp).
    void Face(float dt);
    engine::Vec3 SteerVelocity() const;
    engine::NavAgent* agent() const { return gameObject().getComponent<engine::NavAgent>(); }
    // Within this of where it goes, with the way clear, it steps straight there
    // (metres); farther off, the navigation mesh's paths lead it round walls and
    // the crowd round the others.
    static constexpr float kStepsStraightWithin = 2.5f;
    float DistanceToTarget() const;

    State state_ = State::Idle;
    engine::Ref<engine::Component> target_;
    Character* targetCharacter_ = nullptr;  // target_'s, to reach while target_ has not expired
    engine::Vec3 home_{};
    engine::Vec3 lastKnown_{};
    float unseenFor_ = 0;
    float senseIn_ = 0;
    size_t patrolIndex_ = 0;
    float waitLeft_ = 0;
    // Where it is going and how fast (the physics step moves it).
    bool moving_ = false;
    engine::Vec3 destination_{};
    float speed_ = 0;
    engine::Vec3 velocity_{};
    bool grounded_ = true;  // as of the last move; a guard is put down standing
    engine::Vec3 facing_{0, 0, 1};
    bool faceTarget_ = false;
    // The fight.
    bool attacking_ = false, swingPending_ = false, windowSeen_ = false, strong_ = false;
    float swingFor_ = 0, telegraphLeft_ = 0, pendingFor_ = 0;
    std::string swing_;
    int comboCount_ = 0;
    float recoverLeft_ = 0, cooldownLeft_ = 0, staggerLeft_ = 0;
    bool releaseAfterRecover_ = false;
    bool blocking_ = false;
    float blockLeft_ = 0;
    int targetSwings_ = 0;  // the fighter's swings seen so far
    bool riposteOpen_ = false;
    float circleAngle_ = 0, circleDirection_ = 1, circleTurnIn_ = 0;
    int hitsSinceFlinch_ = 0;
    int swingsStarted_ = 0;
};

}  // namespace kit
