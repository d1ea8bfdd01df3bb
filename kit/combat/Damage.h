#pragma once
// A damage record: what one blow or one thrown blade deals, and where it
// comes from. Attack objects hold one (their damage value); a blow copies it,
// fills in who dealt it and the value the damage rules give, and hands it to
// the target's TakeDamage.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kit {

struct Damage {
    int damageValue = 15;            // health points
    bool ignoreDefense = false;      // a block does not reduce it (nor is it blocked)
    bool strong = false;             // a strong attack's blow
    bool unblockable = false;        // a held block does not stop it (a parry or a dodge does)
    bool riposte = false;            // it answers a parry: the damage rules double it
    engine::Ref<engine::GameObject> sender;  // the character that dealt it, if any
    engine::Vec3 senderPosition;     // where it came from (a block faces it)
    engine::Vec3 hitPoint;           // where it landed
};

// What a blow did to its target. At most one of dodged, parried and blocked.
struct DamageResult {
    int taken = 0;          // health points lost
    bool blocked = false;   // it met the target's block
    bool parried = false;   // the target's block came up just in time: nothing dealt, the attacker staggers
    bool dodged = false;    // it met the target in the invulnerable part of a dodge: nothing dealt
    bool riposte = false;   // it answered a parry (double damage)
    bool killed = false;    // it was the last blow
    // It got through: neither dodged, parried nor blocked.
    bool landed() const { return !blocked && !parried && !dodged; }
};

}  // namespace kit
