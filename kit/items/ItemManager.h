#pragma once
// The fighter's equipment: the swords it carries sheathed on its back, which
// one (if any) is drawn, and drawing and sheathing them.
//
// - `weapons` lists what the weapon input cycles through: nothing drawn, the
//   first, the second, ..., nothing again. Each entry names the template of
//   the weapon as it is held (an object with a MeleeWeapon) and the slot
//   identifier the equipment display shows for it.
// - Drawing plays the animator's "Draw"; at its "Draw" event (the hand closes
//   on the grip) the held weapon is made under `rightHandHolder` (which
//   holds nothing else, so the weapon is its first child), equipped
//   (MeleeWeapon::Equip, with the item's attributes) and becomes the melee
//   manager's right-hand weapon; the animator's "IsArmed" goes on. Sheathing plays "Sheathe"; at its event
//   the weapon is unequipped and removed. Changing swords sheathes first.
// - The weapon asked for (targetIndex) is always an entry of `weapons` or -1;
//   Equip reads any other index as -1. Asking again while a draw or a sheathe
//   is under way changes only where the cycle goes next: the move under way
//   finishes with the weapon it began with, then the hand goes on to the
//   newest request.
// - The equipment display hears of each change as it starts: the new
//   identifier, or 0 when the sword goes back.
// - While a draw or a sheathe is under way the fighter's attacks wait
//   (inputLocked). An animator that never sends the event (there is none, or
//   it is held) is not waited for longer than `eventTimeoutSeconds`.
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/core/Template.h"
#include "kit/combat/MeleeWeapon.h"

namespace kit {

class EquipmentDisplay;

class ItemManager : public engine::Component, public engine::AnimationEventListener {
    BK_COMPONENT(ItemManager)
public:
    struct WeaponItem {
        std::string name;
        int identifier = 0;             // what the equipment display shows while it is drawn
        engine::TemplateRef handWeapon;  // the weapon as held
        MeleeWeapon::Attributes attributes;
    };
    std::vector<WeaponItem> weapons;
    engine::ObjectRef rightHandHolder;
    engine::SceneRef<EquipmentDisplay> equipmentDisplay;
    float eventTimeoutSeconds = 0.7f;

    // The weapon input: the next in the cycle.
    void CycleWeapon();
    // Draws weapon `index` (sheathing another first); -1, or an index the list
    // does not have, sheathes.
    void Equip(int index);
    void Sheathe() { Equip(-1); }

    int drawnIndex() const { return drawn_; }         // -1: nothing in hand
    int targetIndex() const { return wanted_; }       // where the cycle is going
    int equippedIdentifier() const;                   // 0 with nothing drawn
    bool inputLocked() const { return busy_ != Busy::None; }
    MeleeWeapon* heldWeapon() const { return held_.get(); }

    void onUpdate() override;
    void onAnimationEvent(const engine::AnimationEventInfo& event) override;
    void onHidden() override;

private:
    enum class Busy { None, Drawing, Sheathing };
    void Next();
    void StartDraw(int index);
    void StartSheathe();
    void FinishDraw();
    void FinishSheathe();
    void TellDisplay(int identifier);

    int drawn_ = -1, wanted_ = -1;
    int drawing_ = -1;  // the entry being drawn, while busy_ is Drawing
    Busy busy_ = Busy::None;
    float busyFor_ = 0;
    engine::SceneRef<MeleeWeapon> held_;
};

}  // namespace kit
