/*
 * Re-parents one sword object on animation events; where it hangs is read back from its parent, so
 * no separate flag is kept.
 */
#include "content/models/HolsterSwap.h"

#include "content/anim/HumanoidClips.h"

namespace content {

bool HolsterSwap::inHand() const {
    engine::GameObject* s = sword.get();
    return s && s->parent() == hand.get();
}

void HolsterSwap::onAnimationEvent(const engine::AnimationEventInfo& event) {
    if (event.name == anim::kEventDraw) moveTo(hand);
    else if (event.name == anim::kEventSheathe) moveTo(holster);
}

void HolsterSwap::moveTo(const engine::ObjectRef& place) {
    engine::GameObject* s = sword.get();
    engine::GameObject* p = place.get();
    // A reference that resolves to null, or a sword already there, leaves everything as it is.
    if (!s || !p || s->parent() == p) return;
    s->setParent(*p, false);
    s->transform().setLocalPose({}, {});
}

}  // namespace content
