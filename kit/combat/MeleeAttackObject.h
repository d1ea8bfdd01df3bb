#pragma once
// An attack object: something that hurts through its hit boxes (the HitBox
// components under it) with a damage record (its damage value). A sword in a
// hand, a guard's blade, the fighter's shuriken.
//
// - Its window: SetActiveDamage(true) switches its hit boxes on and starts a
//   fresh list of who it hit; SetActiveDamage(false) switches them off. The
//   melee manager opens the window at a swing's "HitOpen" and closes it at
//   "HitClose", so a blow lands only where the blade is while it cuts.
// - A touch in the window hurts a Damageable of the other side (its Faction)
//   once per window, however often the blade passes it. The blow's damage
//   comes from the Damageable that holds the object, through the melee manager
//   beside it (combat/DamageRules.h); an object nobody holds deals its own
//   damage value.
// - A blow that meets its target holds both sides for the hit-stop (longer
//   for the killing blow); one that met a dodge holds nobody. The first blow
//   on a target a parry left reeling is a riposte. The dealer hears of a
//   blow parried or blocked (it staggers, or rebounds).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "kit/combat/Damage.h"

namespace kit {

class Damageable;
class HitBox;
class TrailEffect;

class MeleeAttackObject : public engine::Component {
    BK_COMPONENT(MeleeAttackObject)
public:
    Damage damage;  // its damage value: the weapon's own share of a blow

    void SetActiveDamage(bool active);
    bool canApplyDamage() const { return active_; }
    // Characters hit since the window opened.
    int hitsThisWindow() const { return static_cast<int>(hitThisWindow_.size()); }

    // A hit box of this object was entered.
    void OnHit(HitBox& box, engine::GameObject& other);
    // Who holds it (the nearest Damageable above it); null for a loose object.
    Damageable* holder() const;

    // Told of every blow that lands (after the target took it).
    std::vector<std::function<void(Damageable& target, const DamageResult& result)>> onDamageHit;

    void onHidden() override;

private:
    // The hit boxes and trails under it, looked for again only after the
    // hierarchy changed (engine::GameObject::hierarchyVersion).
    void gatherParts() const;
    mutable std::vector<HitBox*> hitBoxes_;
    mutable std::vector<TrailEffect*> trails_;
    mutable uint64_t partsAt_ = 0;
    mutable bool partsGathered_ = false;
    bool active_ = false;
    std::vector<engine::Ref<engine::Component>> hitThisWindow_;
};

}  // namespace kit
