#pragma once
// An on-screen move stick: a round area that the player drags in. While held,
// the direction from its centre to the pointer, as a fraction of its radius
// (length at most 1, +x right, +y up), is written to two input axes
// ("Horizontal" and "Vertical"), the ones the keyboard's movement keys feed;
// letting go, or the stick being hidden, sets both back to 0. Its first child,
// when there is one, is the knob and follows the pointer.
//
// The stick needs a UiRect on its object (its area); the radius is half the
// smaller side. A drag is refused while the stick is hidden or disabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TouchStick : public Component {
    BK_COMPONENT(TouchStick)
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float knobTravel = 0.5f;  // how far the knob goes, as a fraction of the radius

    // The pointer is at this point of the reference frame (1280x720).
    bool dragTo(Vec2 referencePoint, std::string* whyRefused = nullptr);
    void release();
    bool held() const { return held_; }
    Vec2 value() const { return value_; }

    void onHidden() override { release(); }

private:
    void apply(Vec2 v);
    bool held_ = false;
    Vec2 value_{};
};

}  // namespace engine
