#include "content/bench/BenchFighter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "kit/character/Character.h"

namespace content::bench {

void BenchFighter::onUpdate() {
    if (auto* c = gameObject().getComponent<kit::Character>()) c->RestoreHealth(c->maxHealth);
    clock_ += engine::time().deltaTime();
    if (!drawn_ && clock_ > 0.2f) {
        engine::input().queueTap("Weapon");
        drawn_ = true;
        clock_ = -1.0f;  // the draw takes a moment before the first swing
        return;
    }
    if (drawn_ && clock_ >= swingEvery) {
        engine::input().queueTap("RB");
        clock_ = 0;
    }
}

}  // namespace content::bench
