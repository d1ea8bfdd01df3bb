#pragma once
// The parameters every animator offers, whatever it animates: the UI toolkit's
// engine::Animator (panels, pulses) and the pose animator of engine/anim
// (figures, camera paths). Game code looks an animator up by this interface,
//   object.getComponent<engine::AnimatorParameters>()
// so a shop or a cut-scene controller does not care which kind it talks to.
//
// - Bools and floats keep their value until set again. A trigger is a bool that
//   a transition consumes: it stays set until a transition that tests it is
//   taken (or resetTrigger clears it). An animator without transitions (the UI
//   one) only counts them.
// - Names are case-sensitive. An animator that declares its parameters logs one
//   line for a name it does not know and otherwise ignores the call; reading an
//   unknown name gives false or 0.
// - Enabling and disabling is the component's own (setEnabled): a disabled
//   animator keeps its parameters and its pose and stops moving.
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class AnimatorParameters : public Component {
public:
    virtual void setBool(std::string_view name, bool value) = 0;
    virtual bool getBool(std::string_view name) const = 0;
    virtual void setFloat(std::string_view name, float value) = 0;
    virtual float getFloat(std::string_view name) const = 0;
    virtual void setTrigger(std::string_view name) = 0;
    virtual void resetTrigger(std::string_view name) = 0;
};

}  // namespace engine
