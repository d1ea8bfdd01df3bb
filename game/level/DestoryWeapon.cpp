/*
 * Steers the blade with two flags and timed routines. onFirstUpdate starts the release wait and
 * the lifetime; isReleased opens onTriggerEnter, and isCollide shuts both that and the push in
 * onPhysicsStep. A hit fills in a copy of the attack object's damage with the blade's position and
 * the thrower, hands it to the guard and starts a second, much shorter DestroyAfter.
 */
#include "game/level/DestoryWeapon.h"

#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "kit/ai/AIController.h"
#include "kit/combat/MeleeAttackObject.h"

void DestoryWeapon::onFirstUpdate() {
    isReleased = false;
    startRoutine(Release());
    startRoutine(DestroyAfter(DestroyTime));
}

engine::Routine DestoryWeapon::Release() {
    co_await engine::WaitSeconds{releaseTime};
    isReleased = true;
}

// The wait is fixed when the routine starts, so changing DestroyTime later does not shorten one
// already running; a hit needs a new routine.
engine::Routine DestoryWeapon::DestroyAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    engine::destroy(gameObject());
}

void DestoryWeapon::onPhysicsStep() {
    if (isCollide) return;
    if (auto* body = gameObject().getComponent<engine::RigidBody>())
        body->addRelativeForce({0, 0, kPush}, engine::ForceMode::Acceleration);
}

void DestoryWeapon::onTriggerEnter(engine::GameObject& other) {
    if (!isReleased || other.tag() != "Enemy" || isCollide) return;
    auto* guard = other.getComponentInParent<kit::AIController>();
    if (!guard) {
        engine::log("DestoryWeapon: " + other.path() + " is an Enemy without an AI controller; the blade flies on");
        return;
    }
    isCollide = true;
    if (kit::MeleeAttackObject* attack = attackObject.get()) {
        kit::Damage damage = attack->damage;
        damage.senderPosition = gameObject().transform().worldPosition();
        damage.hitPoint = damage.senderPosition;
        // The thrower, so the guard turns on whoever threw it.
        if (kit::Damageable* thrower = attack->holder()) damage.sender = thrower->gameObject().ref();
        guard->TakeDamage(damage, false);
    } else {
        engine::log("DestoryWeapon: " + gameObject().path() + " has no attack object; its hit deals nothing");
    }
    DestroyTime = 0.001f;
    startRoutine(DestroyAfter(DestroyTime));
}
