/*
 * Drives the fighter through its on-screen buttons from one clock, which first times the draw and
 * then the swings.
 */
#include "content/bench/BenchFighter.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "kit/character/Character.h"

namespace content::bench {

namespace {
void Press(const engine::ObjectRef& ref) {
    if (engine::GameObject* o = ref.get())
        if (auto* button = o->getComponent<engine::Button>()) button->press();
}
}  // namespace

void BenchFighter::onUpdate() {
    if (auto* c = gameObject().getComponent<kit::Character>()) c->RestoreHealth(c->maxHealth);
    clock_ += engine::time().deltaTime();
    if (!drawn_ && clock_ > 0.2f) {
        Press(weaponButton);
        drawn_ = true;
        // Starting from -1, the clock reaches the default swingEvery of 1 about two seconds after
        // the draw.
        clock_ = -1.0f;  // the draw takes a moment before the first swing
        return;
    }
    if (drawn_ && clock_ >= swingEvery) {
        Press(attackButton);
        clock_ = 0;
    }
}

}  // namespace content::bench
