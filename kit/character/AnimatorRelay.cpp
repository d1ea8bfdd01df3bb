/*
 * Climbs from the figure to the nearest ancestor with a Character and hands each event or state
 * change to the live listeners there; without such an ancestor it is dropped.
 */
#include "kit/character/AnimatorRelay.h"

#include "engine/core/GameObject.h"
#include "kit/character/Character.h"

namespace kit {

engine::GameObject* AnimatorRelay::character() const {
    // Starts at the parent: were the relay's own object chosen, the relay would find itself among
    // the listeners and call itself.
    for (engine::GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->getComponent<Character>()) return o;
    return nullptr;
}

void AnimatorRelay::onAnimationEvent(const engine::AnimationEventInfo& event) {
    engine::GameObject* target = character();
    if (!target) return;
    // A listener may add or remove components; walk a copy.
    auto components = target->components();
    // Liveness is asked just before each call, since an earlier listener may have ended a later
    // one.
    for (auto& c : components)
        if (auto* l = dynamic_cast<engine::AnimationEventListener*>(c.get()); l && c->isLive())
            l->onAnimationEvent(event);
}

void AnimatorRelay::onAnimationStateChanged(int layer, std::string_view from, std::string_view to) {
    engine::GameObject* target = character();
    if (!target) return;
    auto components = target->components();
    for (auto& c : components)
        if (auto* l = dynamic_cast<engine::AnimationEventListener*>(c.get()); l && c->isLive())
            l->onAnimationStateChanged(layer, from, to);
}

}  // namespace kit
