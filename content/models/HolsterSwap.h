#pragma once
// Moves a figure's sword between its holster on the back and its right hand at
// the figure's "Draw" and "Sheathe" animation events (the moment the hand
// closes on the grip and the moment the blade is home). Showing the figure
// again puts the sword back in its holster. The sword's origin is its grip, so
// it sits with no offset in either place.
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

namespace content {

class HolsterSwap : public engine::Component, public engine::AnimationEventListener {
    BK_COMPONENT(HolsterSwap)
public:
    engine::ObjectRef sword, holster, hand;

    bool inHand() const;
    void onShown() override { moveTo(holster); }
    void onAnimationEvent(const engine::AnimationEventInfo& event) override;

private:
    void moveTo(const engine::ObjectRef& place);
};

}  // namespace content
