/*
 * Works out on every update whether each fight control is ready, cooling or greyed, and shows it.
 * Judge writes state, secondsLeft and reason from the fighter's components; onUpdate then sets the
 * button, ring and hint from them. The reason texts double as keys, since SpriteOf compares them
 * to pick the hint, so a reworded reason has to change in both places.
 */
#include "game/level/FightButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/level/FighterCombatInput.h"
#include "kit/character/Character.h"
#include "kit/combat/MeleeManager.h"
#include "kit/input/MeleeCombatInput.h"
#include "kit/items/ItemManager.h"

namespace {

// Falls through to the stamina hint, which fits "no stamina", the one other reason Judge gives.
const char* SpriteOf(const std::string& reason) {
    if (reason == "sword drawn") return "hint_sheathe";
    if (reason == "no sword drawn") return "hint_draw";
    return "hint_stamina";
}

}  // namespace

const char* FightButtons::NameOf(State state) {
    switch (state) {
        case State::Ready: return "ready";
        case State::Cooling: return "cooling";
        case State::Greyed: return "greyed";
    }
    return "?";
}

// Starts from Ready, so without a fighter, a key, a Character or a MeleeManager the control shows
// as ready and keeps nothing from the update before.
void FightButtons::Judge(Control& c) const {
    c.state = State::Ready;
    c.secondsLeft = 0;
    c.reason.clear();
    engine::GameObject* f = fighter.get();
    if (!f || c.key.empty()) return;
    const auto* me = f->getComponent<kit::Character>();
    const auto* melee = f->getComponent<kit::MeleeManager>();
    const auto* items = f->getComponent<kit::ItemManager>();
    if (!me || !melee) return;
    // A fighter without an ItemManager counts as having no sword drawn.
    const bool drawn = items && items->equippedIdentifier() != 0;
    const float stamina = me->currentStamina;
    auto grey = [&](const char* why) {
        c.state = State::Greyed;
        c.reason = why;
    };
    if (c.key == "RB" || c.key == "RT" || c.key == "LB") {
        // LB has no attack cost here; 0.001 greys it only when stamina is practically gone.
        const float cost = c.key == "RB" ? melee->weakAttackStaminaCost
                           : c.key == "RT" ? melee->strongAttackStaminaCost
                                           : 0.001f;
        // The sword is judged before stamina, so a fighter lacking both gets the hint to draw.
        if (!drawn) grey("no sword drawn");
        else if (stamina < cost) grey("no stamina");
    } else if (c.key == "TR") {
        if (drawn) grey("sword drawn");
        else if (stamina < melee->weakAttackStaminaCost) grey("no stamina");
        else if (const auto* throws = f->getComponent<FighterCombatInput>();
                 throws && throws->shurikenTimeDelay < FighterCombatInput::kThrowCooldown) {
            c.state = State::Cooling;
            // The delay is read as counting up: with a cooldown of 4 seconds and a delay of 1, 3
            // seconds are left and the ring is a quarter full.
            c.secondsLeft = FighterCombatInput::kThrowCooldown - throws->shurikenTimeDelay;
        }
    } else if (c.key == "Dodge") {
        const auto* input = f->getComponent<kit::MeleeCombatInput>();
        if (input && stamina < input->defence.dodgeStaminaCost) grey("no stamina");
        else if (input && input->dodgeSecondsLeft() > 0) {
            // Another dodge can start once this one has ended: the ring runs down its step.
            c.state = State::Cooling;
            c.secondsLeft = input->dodgeSecondsLeft();
        }
    } else if (c.key == "Sprint") {
        if (stamina <= 0) grey("no stamina");
    }
}

void FightButtons::onUpdate() {
    for (Control& c : controls) {
        Judge(c);
        engine::GameObject* o = c.object.get();
        if (auto* button = o ? o->getComponent<engine::Button>() : nullptr) button->greyed = c.state == State::Greyed;
        // The fill grows towards 1 as secondsLeft runs down. The floor of 0.001 keeps a dodge
        // length of zero from dividing by zero. Judge sets Cooling only for TR and Dodge, so a
        // ring on another control stays off.
        if (engine::Image* ring = c.ring.get()) {
            ring->setEnabled(c.state == State::Cooling);
            if (c.key == "TR")
                ring->setFillAmount(1 - c.secondsLeft / FighterCombatInput::kThrowCooldown);
            else if (c.key == "Dodge")
                if (const auto* input = fighter.get() ? fighter.get()->getComponent<kit::MeleeCombatInput>() : nullptr)
                    ring->setFillAmount(1 - c.secondsLeft / std::max(input->defence.dodgeSeconds, 1e-3f));
        }
        if (engine::Image* hint = c.hint.get()) {
            hint->setEnabled(c.state == State::Greyed);
            if (c.state == State::Greyed) hint->sprite = SpriteOf(c.reason);
        }
    }
}
