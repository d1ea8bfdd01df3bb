#pragma once
// The attack token: what keeps a fight fair. A character that guards may
// attack carries a few tokens (`maxAttackers`, 2 unless told); a guard must
// hold one to close in and swing, and gives it back once its swing and its
// recovery are over. The others wait round the fight.
//
// Tokens are taken in the order asked for, one per guard; a guard that is
// gone (destroyed, hidden) holds none.
#include <vector>

#include "engine/core/Component.h"

namespace kit {

class AttackTokens : public engine::Component {
    BK_COMPONENT(AttackTokens)
public:
    int maxAttackers = 2;

    bool TryTake(engine::Component& attacker);
    void GiveBack(const engine::Component& attacker);
    bool Holds(const engine::Component& attacker) const;
    int held() const;

    // The tokens on a target, put there the first time a guard asks.
    static AttackTokens& Of(engine::GameObject& target);

private:
    void Forget() const;  // holders that are gone
    // Each holder, and where it is: once Forget has dropped the gone ones, the
    // others are told apart by address without locking their handles.
    struct Holder {
        engine::Ref<engine::Component> ref;
        const engine::Component* at;
    };
    mutable std::vector<Holder> holders_;
};

}  // namespace kit
