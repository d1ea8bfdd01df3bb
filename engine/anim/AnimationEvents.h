#pragma once
// What a pose animator tells the components on its own object. A component
// that wants to hear it also derives from AnimationEventListener:
//
//   class MeleeSwing : public engine::Component, public engine::AnimationEventListener {
//       void onAnimationEvent(const engine::AnimationEventInfo& e) override {
//           if (e.name == "HitOpen") ...
//       }
//   };
//
// Delivered on the main thread by the engine's animation pass, after every
// animator's pose of the frame is written (see AnimationSystem), to the live
// components of the animator's object in their order; then the event's bound
// operation, if it names one, is called. A listener may change parameters,
// show, hide or destroy objects: what it changes is seen from the next frame.
#include <string_view>

#include "engine/core/Operations.h"

namespace engine {

struct AnimationEventInfo {
    std::string_view name;   // the event's name ("HitOpen", "Footstep", ...)
    const OpArg& arg;        // the argument it carries (none for most)
    std::string_view clip;   // the clip it is keyed in
    std::string_view state;  // the state that played it
    int layer = 0;
};

class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;
    virtual void onAnimationEvent(const AnimationEventInfo& /*event*/) {}
    // A layer left `from` for `to` (a transition began, or a cross-fade by hand).
    virtual void onAnimationStateChanged(int /*layer*/, std::string_view /*from*/, std::string_view /*to*/) {}
};

}  // namespace engine
