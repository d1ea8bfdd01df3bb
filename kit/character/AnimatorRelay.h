#pragma once
// Passes a figure's animation events and state changes on to its character.
// A figure's pose animator sits on the figure (a child of the character's
// object) and tells only the components beside it; the kit's parts (combat
// input, equipment, guard AI) live on the character's own object. The
// character puts one of these beside its animator when it has none.
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Component.h"

namespace kit {

class AnimatorRelay : public engine::Component, public engine::AnimationEventListener {
    BK_COMPONENT(AnimatorRelay)
public:
    void onAnimationEvent(const engine::AnimationEventInfo& event) override;
    void onAnimationStateChanged(int layer, std::string_view from, std::string_view to) override;

private:
    engine::GameObject* character() const;
};

}  // namespace kit
