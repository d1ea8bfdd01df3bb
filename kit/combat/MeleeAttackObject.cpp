/*
 * Turns hit box touches into blows. SetActiveDamage opens a window and empties the list of those
 * already hit; while it is open, OnHit filters each touch, builds the blow from the holder's melee
 * manager and has the target take it. The result then goes to the dealer, the handlers and the
 * manager, in that order.
 */
#include "kit/combat/MeleeAttackObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "kit/combat/DamageRules.h"
#include "kit/combat/Damageable.h"
#include "kit/combat/HitBox.h"
#include "kit/combat/MeleeManager.h"
#include "kit/core/TrailEffect.h"

namespace kit {

void MeleeAttackObject::gatherParts() const {
    // The flag forces the first search, as the version alone might happen to equal the initial 0.
    // The raw pointers are trusted only while the version stands still.
    if (partsGathered_ && partsAt_ == engine::GameObject::hierarchyVersion()) return;
    hitBoxes_.clear();
    trails_.clear();
    gameObject().visit([&](engine::GameObject& o) {
        if (auto* h = o.getComponent<HitBox>()) hitBoxes_.push_back(h);
        if (auto* trail = o.getComponent<TrailEffect>()) trails_.push_back(trail);
    });
    partsAt_ = engine::GameObject::hierarchyVersion();
    partsGathered_ = true;
}

Damageable* MeleeAttackObject::holder() const {
    // The search starts at the parent, so a Damageable on this object itself is never its holder.
    engine::GameObject* up = gameObject().parent();
    return up ? up->getComponentInParent<Damageable>() : nullptr;
}

void MeleeAttackObject::SetActiveDamage(bool active) {
    active_ = active;
    if (active) hitThisWindow_.clear();
    gatherParts();
    for (size_t i = 0; i < hitBoxes_.size(); ++i) hitBoxes_[i]->SetLive(active);
    // The blade's own trail shows the cut.
    for (size_t i = 0; i < trails_.size(); ++i) trails_[i]->active = active;
}

void MeleeAttackObject::onHidden() {
    active_ = false;
    hitThisWindow_.clear();
}

void MeleeAttackObject::OnHit(HitBox&, engine::GameObject& other) {
    if (!active_) return;
    Damageable* target = other.getComponentInParent<Damageable>();
    Damageable* attacker = holder();
    if (!target || target == attacker || target->IsDead()) return;
    if (attacker && attacker->faction == target->faction) return;
    // Compared by Damageable rather than by the object touched, so two colliders of one character
    // count as one hit.
    for (auto& hit : hitThisWindow_)
        if (hit.lock().get() == target) return;
    // Listed before the result is known: a dodged, blocked or parried blow also uses up this
    // target for the window.
    hitThisWindow_.push_back(engine::refOf<engine::Component>(*target));

    Damage blow = damage;
    if (attacker) {
        blow.sender = attacker->gameObject().ref();
        blow.senderPosition = attacker->position();
        if (MeleeManager* melee = attacker->gameObject().getComponent<MeleeManager>()) {
            blow.strong = melee->strongSwing;
            blow.unblockable = melee->SwingUnblockable(melee->strongSwing);
            blow.damageValue = melee->BlowDamage(*this);
        }
        // The first blow on one a parry left reeling.
        if (target->OpenToRiposte()) {
            blow.riposte = true;
            // Runs after the manager has set the damage, so the riposte rule works on the full
            // blow and not on the weapon's share.
            blow.damageValue = RiposteDamage(blow.damageValue);
        }
    } else {
        blow.senderPosition = gameObject().transform().worldPosition();
    }
    blow.hitPoint = gameObject().transform().worldPosition();
    // References to both are taken before TakeDamage, since either may be gone when it returns.
    // Without a target everything below is skipped; without a dealer only the dealer's steps are.
    auto attackerRef = attacker ? engine::refOf<engine::Component>(*attacker) : engine::Ref<engine::Component>{};
    auto targetRef = engine::refOf<engine::Component>(*target);
    const DamageResult result = target->TakeDamage(blow, true);
    auto t = targetRef.lock();
    if (!t) return;
    auto* hurt = static_cast<Damageable*>(t.get());
    auto a = attackerRef.lock();
    auto* dealer = a ? static_cast<Damageable*>(a.get()) : nullptr;
    if (!result.dodged) {
        // Both sides hold for a moment; the killing blow for longer.
        const float hold = result.killed ? hurt->KillHitStopSeconds() : hurt->HitStopSeconds();
        hurt->HitStop(hold);
        if (dealer) dealer->HitStop(hold);
    }
    if (dealer && (result.parried || result.blocked)) dealer->OnBlowAnswered(result);
    // A handler may add to or clear onDamageHit while it runs; the copy keeps this walk valid.
    auto handlers = onDamageHit;
    for (auto& h : handlers) h(*hurt, result);
    if (dealer)
        if (MeleeManager* melee = dealer->gameObject().getComponent<MeleeManager>()) melee->OnDamageHit(*hurt, result);
}

}  // namespace kit
