/*
 * Runs the weapon cycle as a small state machine: busy_ names the move under way, drawn_ the entry
 * in hand and wanted_ the entry asked for. Requests come in through Equip, which only records
 * wanted_ while a move is running. Next starts a single move toward wanted_, and the animation
 * event, or the timeout in onUpdate, ends it through FinishDraw or FinishSheathe. A successful
 * finish calls Next again, so changing swords is a sheathe followed by a draw, until drawn_ equals
 * wanted_.
 */
#include "kit/items/ItemManager.h"

#include "engine/runtime/Engine.h"
#include "kit/character/Character.h"
#include "kit/combat/MeleeManager.h"
#include "kit/core/AnimatorNames.h"
#include "kit/items/EquipmentDisplay.h"

namespace kit {

namespace {
// The character's animator, with the kit's parameters found on it.
struct Figure {
    engine::AnimatorParameters* animator = nullptr;
    const anim::AnimatorIds* ids = nullptr;
    explicit operator bool() const { return animator != nullptr; }
};
// Gives an empty Figure when there is no Character or it has no animator, so callers skip the
// animation and the move still ends by the timeout.
Figure AnimatorOf(const engine::GameObject& o) {
    auto* c = o.getComponent<Character>();
    engine::AnimatorParameters* a = c ? c->animator() : nullptr;
    return a ? Figure{a, &c->animatorIds()} : Figure{};
}
}  // namespace

int ItemManager::equippedIdentifier() const {
    return drawn_ >= 0 && static_cast<size_t>(drawn_) < weapons.size() ? weapons[static_cast<size_t>(drawn_)].identifier : 0;
}

void ItemManager::CycleWeapon() {
    if (weapons.empty()) return;
    // During a move the count goes on from the request, not from the hand. With two weapons and an
    // empty hand, two quick taps ask for 0 and then 1, and a third gives -1, since 1 + 1 reaches
    // the size.
    const int from = busy_ == Busy::None ? drawn_ : wanted_;
    const int next = from + 1 >= static_cast<int>(weapons.size()) ? -1 : from + 1;
    Equip(next);
}

void ItemManager::Equip(int index) {
    if (index < 0 || index >= static_cast<int>(weapons.size())) index = -1;
    // A dead fighter's request is dropped before wanted_ changes, so nothing is left pending.
    if (auto* c = gameObject().getComponent<Character>(); c && c->isDead) return;
    wanted_ = index;
    if (busy_ == Busy::None) Next();
}

void ItemManager::Next() {
    if (drawn_ == wanted_) return;
    // A full hand is always emptied first. FinishSheathe then comes back here with drawn_ at -1,
    // and since wanted_ differs from it, the index given to StartDraw is a real entry.
    if (drawn_ >= 0) StartSheathe();
    else StartDraw(wanted_);
}

void ItemManager::TellDisplay(int identifier) {
    if (EquipmentDisplay* display = equipmentDisplay.get()) display->ItemIdentifier(identifier);
}

void ItemManager::StartDraw(int index) {
    busy_ = Busy::Drawing;
    busyFor_ = 0;
    drawing_ = index;
    TellDisplay(weapons[static_cast<size_t>(index)].identifier);
    if (Figure f = AnimatorOf(gameObject())) f.animator->setTrigger(f.ids->Draw);
}

void ItemManager::StartSheathe() {
    busy_ = Busy::Sheathing;
    busyFor_ = 0;
    TellDisplay(0);
    if (Figure f = AnimatorOf(gameObject())) f.animator->setTrigger(f.ids->Sheathe);
}

void ItemManager::FinishDraw() {
    busy_ = Busy::None;
    // The weapon this draw began with: a later tap has only changed where the cycle goes next.
    const WeaponItem& item = weapons[static_cast<size_t>(drawing_)];
    engine::GameObject* holder = rightHandHolder.get();
    if (!holder || !item.handWeapon) {
        engine::logWarning("ItemManager: " + gameObject().path() + " cannot draw " + item.name +
                    (holder ? ": it has no weapon template" : ": it has no right-hand holder"));
        // Gives up the request, otherwise wanted_ would still differ from drawn_ and the next
        // start of a move would try the same failing draw.
        wanted_ = drawn_;
        return;
    }
    engine::GameObject& made = item.handWeapon->instantiate(*holder, holder->transform().worldPosition(),
                                                             holder->transform().worldRotation());
    auto* weapon = made.getComponent<MeleeWeapon>();
    if (!weapon) {
        engine::logWarning("ItemManager: " + item.name + " has no MeleeWeapon to hold");
        engine::destroy(made);
        wanted_ = drawn_;
        return;
    }
    drawn_ = drawing_;
    held_ = *weapon;
    weapon->attributes = item.attributes;
    weapon->Equip();
    if (auto* melee = gameObject().getComponent<MeleeManager>()) melee->SetRightWeapon(weapon);
    if (Figure f = AnimatorOf(gameObject())) {
        f.animator->setBool(f.ids->IsArmed, true);
        f.animator->setFloat(f.ids->AttackSpeed, weapon->attackSpeed);
    }
    Next();
}

void ItemManager::FinishSheathe() {
    busy_ = Busy::None;
    if (MeleeWeapon* weapon = held_.get()) {
        weapon->Unequip();
        // The slot is cleared only if it still holds this weapon, so one set there by other code
        // stays. It is cleared before the object is destroyed.
        if (auto* melee = gameObject().getComponent<MeleeManager>(); melee && melee->CurrentRightWeapon() == weapon)
            melee->SetRightWeapon(nullptr);
        engine::destroy(weapon->gameObject());
    }
    held_ = {};
    drawn_ = -1;
    if (Figure f = AnimatorOf(gameObject())) f.animator->setBool(f.ids->IsArmed, false);
    Next();
}

void ItemManager::onAnimationEvent(const engine::AnimationEventInfo& e) {
    // The event must match the move under way: one that arrives after the timeout has ended the
    // move, with busy_ back at None, does nothing.
    if (busy_ == Busy::Drawing && e.name == anim::EventDraw) FinishDraw();
    else if (busy_ == Busy::Sheathing && e.name == anim::EventSheathe) FinishSheathe();
}

void ItemManager::onUpdate() {
    if (busy_ == Busy::None) return;
    busyFor_ += engine::time().deltaTime();
    if (busyFor_ < eventTimeoutSeconds) return;
    if (busy_ == Busy::Drawing) FinishDraw();
    else FinishSheathe();
}

void ItemManager::onHidden() { busy_ = Busy::None; }

}  // namespace kit
