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
// - What sets a parameter every frame finds it once (findParameter, when it
//   binds the animator) and sets it by that id, as a rig's joints are found
//   once: no name is looked up per set. An id found on another animator, or
//   before the animator got its controller, still works: it falls back to its
//   name.
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// A parameter as found on one animator. `name` must outlive it (the kit's are
// literals).
struct ParameterId {
    std::string_view name;
    int index = -1;               // in the animator's own parameters; -1: by name
    const void* owner = nullptr;  // what the index counts in
};

class AnimatorParameters : public Component {
public:
    // Finds a parameter once; an animator that keeps no indexes sets it by name.
    virtual ParameterId findParameter(std::string_view name) const { return {name}; }
    virtual void setBool(const ParameterId& id, bool value) { setBool(id.name, value); }
    virtual void setFloat(const ParameterId& id, float value) { setFloat(id.name, value); }
    virtual void setTrigger(const ParameterId& id) { setTrigger(id.name); }
    virtual void resetTrigger(const ParameterId& id) { resetTrigger(id.name); }

    virtual void setBool(std::string_view name, bool value) = 0;
    virtual bool getBool(std::string_view name) const = 0;
    virtual void setFloat(std::string_view name, float value) = 0;
    virtual float getFloat(std::string_view name) const = 0;
    virtual void setTrigger(std::string_view name) = 0;
    virtual void resetTrigger(std::string_view name) = 0;
};

}  // namespace engine
