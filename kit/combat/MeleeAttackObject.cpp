#include "kit/combat/MeleeAttackObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "kit/combat/Damageable.h"
#include "kit/combat/HitBox.h"
#include "kit/combat/MeleeManager.h"
#include "kit/core/TrailEffect.h"

namespace kit {

std::vector<HitBox*> MeleeAttackObject::hitBoxes() const {
    std::vector<HitBox*> boxes;
    gameObject().visit([&](engine::GameObject& o) {
        if (auto* h = o.getComponent<HitBox>()) boxes.push_back(h);
    });
    return boxes;
}

Damageable* MeleeAttackObject::holder() const {
    engine::GameObject* up = gameObject().parent();
    return up ? up->getComponentInParent<Damageable>() : nullptr;
}

void MeleeAttackObject::SetActiveDamage(bool active) {
    active_ = active;
    if (active) hitThisWindow_.clear();
    for (HitBox* h : hitBoxes()) h->SetLive(active);
    // The blade's own trail shows the cut.
    gameObject().visit([&](engine::GameObject& o) {
        if (auto* trail = o.getComponent<TrailEffect>()) trail->active = active;
    });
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
    for (auto& hit : hitThisWindow_)
        if (hit.lock().get() == target) return;
    hitThisWindow_.push_back(engine::refOf<engine::Component>(*target));

    Damage blow = damage;
    if (attacker) {
        blow.sender = attacker->gameObject().ref();
        blow.senderPosition = attacker->position();
        if (MeleeManager* melee = attacker->gameObject().getComponent<MeleeManager>()) {
            blow.strong = melee->strongSwing;
            blow.damageValue = melee->BlowDamage(*this);
        }
    } else {
        blow.senderPosition = gameObject().transform().worldPosition();
    }
    blow.hitPoint = gameObject().transform().worldPosition();
    auto attackerRef = attacker ? engine::refOf<engine::Component>(*attacker) : engine::Ref<engine::Component>{};
    auto targetRef = engine::refOf<engine::Component>(*target);
    const DamageResult result = target->TakeDamage(blow, true);
    if (auto t = targetRef.lock()) {
        auto* hurt = static_cast<Damageable*>(t.get());
        if (!result.killed) hurt->HitStop(hurt->HitStopSeconds());
        if (auto a = attackerRef.lock()) static_cast<Damageable*>(a.get())->HitStop(hurt->HitStopSeconds());
        auto handlers = onDamageHit;
        for (auto& h : handlers) h(*hurt, result);
        if (attacker)
            if (MeleeManager* melee = attacker->gameObject().getComponent<MeleeManager>()) melee->OnDamageHit(*hurt, result);
    }
}

}  // namespace kit
