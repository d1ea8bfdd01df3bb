/*
 * Holds what a character's two hands carry and passes the swing's window on to the right-hand
 * weapon. windowOpen_ remembers the window apart from the weapon, so a change of weapon during a
 * swing can hand it over. Damage and defence figures are gathered here and worked out by the free
 * functions of DamageRules.h.
 */
#include "kit/combat/MeleeManager.h"

#include "kit/combat/DamageRules.h"
#include "kit/combat/Damageable.h"
#include "kit/combat/MeleeWeapon.h"

namespace kit {

MeleeWeapon* MeleeManager::CurrentRightWeapon() const {
    MeleeWeapon* w = rightWeapon.get();
    // A weapon whose object is marked destroyed counts as an empty hand, even while the reference
    // still yields it.
    return w && !w->gameObject().isDestroyed() ? w : nullptr;
}

MeleeWeapon* MeleeManager::CurrentLeftWeapon() const {
    MeleeWeapon* w = leftWeapon.get();
    return w && !w->gameObject().isDestroyed() ? w : nullptr;
}

void MeleeManager::SetRightWeapon(MeleeWeapon* weapon) {
    if (MeleeWeapon* old = CurrentRightWeapon(); old && old != weapon) old->SetActiveDamage(false);
    if (weapon) rightWeapon = *weapon;
    else rightWeapon = {};
    // Taken up mid-swing, the weapon gets the open window and starts it with an empty hit list.
    if (windowOpen_ && weapon) weapon->SetActiveDamage(true);
}

void MeleeManager::SetLeftWeapon(MeleeWeapon* weapon) {
    if (weapon) leftWeapon = *weapon;
    else leftWeapon = {};
}

int MeleeManager::AttackID() const {
    MeleeWeapon* w = CurrentRightWeapon();
    return w ? w->attackID : 0;
}

void MeleeManager::OpenAttackWindow() {
    windowOpen_ = true;
    if (MeleeWeapon* w = CurrentRightWeapon()) w->SetActiveDamage(true);
}

void MeleeManager::CloseAttackWindow() {
    windowOpen_ = false;
    if (MeleeWeapon* w = CurrentRightWeapon()) w->SetActiveDamage(false);
}

int MeleeManager::BlowDamage(const MeleeAttackObject& object) const {
    // Without kit:: the name would find this member function instead of the free one.
    return kit::BlowDamage(defaultDamage.damageValue, object.damage.damageValue, strongSwing);
}

int MeleeManager::BlockDefenseRate() const {
    int weaponRate = 0;
    // A left-hand weapon decides alone, even at rate 0: with 30 on the left and 10 on the right,
    // 30 goes in, not 40.
    if (MeleeWeapon* shield = CurrentLeftWeapon()) weaponRate = shield->defenseRate;
    else if (MeleeWeapon* sword = CurrentRightWeapon()) weaponRate = sword->defenseRate;
    return kit::BlockDefenseRate(defaultDefenseRate, weaponRate);
}

void MeleeManager::OnDamageHit(Damageable& target, const DamageResult& result) {
    // Blocked and parried blows count as well. The target and result below are stored even for a
    // dodged one.
    if (!result.dodged) ++blowsLanded_;
    lastTarget_ = engine::refOf<engine::Component>(target);
    lastResult_ = result;
}

Damageable* MeleeManager::lastTarget() const {
    auto t = lastTarget_.lock();
    return static_cast<Damageable*>(t.get());
}

}  // namespace kit
