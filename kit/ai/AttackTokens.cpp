/*
 * Limits how many attackers may close in on one target: the holders are kept on the target's
 * object, and those that are gone or no longer live are dropped before counting, so a lost guard
 * cannot block a place.
 */
#include "kit/ai/AttackTokens.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace kit {

void AttackTokens::Forget() const {
    std::erase_if(holders_, [](const Holder& h) {
        auto c = h.ref.lock();
        return !c || !c->isLive();
    });
}

int AttackTokens::held() const {
    Forget();
    return static_cast<int>(holders_.size());
}

bool AttackTokens::Holds(const engine::Component& attacker) const {
    Forget();
    return std::any_of(holders_.begin(), holders_.end(), [&](const Holder& h) { return h.at == &attacker; });
}

bool AttackTokens::TryTake(engine::Component& attacker) {
    // Asking twice costs no second place, and Holds has just cleared out stale holders for the
    // count below.
    if (Holds(attacker)) return true;
    if (static_cast<int>(holders_.size()) >= maxAttackers) return false;
    holders_.push_back({engine::refOf(attacker), &attacker});
    return true;
}

void AttackTokens::GiveBack(const engine::Component& attacker) {
    std::erase_if(holders_, [&](const Holder& h) {
        auto c = h.ref.lock();
        return !c || c.get() == &attacker;
    });
}

AttackTokens& AttackTokens::Of(engine::GameObject& target) {
    if (auto* t = target.getComponent<AttackTokens>()) return *t;
    return target.addComponent<AttackTokens>();
}

}  // namespace kit
