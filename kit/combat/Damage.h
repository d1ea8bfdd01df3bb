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
    engine::Ref<engine::GameObject> sender;  // the character that dealt it, if any
    engine::Vec3 senderPosition;     // where it came from (a block faces it)
    engine::Vec3 hitPoint;           // where it landed
};

// What a blow did to its target.
struct DamageResult {
    int taken = 0;          // health points lost
    bool blocked = false;   // it met the target's block
    bool killed = false;    // it was the last blow
};

}  // namespace kit
