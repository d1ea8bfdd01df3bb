#pragma once
// An on-screen control that works as a named input key, so that whatever reads
// the keyboard by name ("RB", "RT", "LB", "TR", "Jump", ...) reads the screen's
// controls the same way. It sits beside a Button on the same object:
// - a press of the button (a click, a tap, the driver's press) taps the key:
//   down in the next frame, up the frame after;
// - a pointer held on it (the desktop's mouse or finger) holds the key down
//   until release(), for what acts while held (block, sprint).
// A control that cannot be pressed (hidden, not interactable) neither taps nor
// holds, and one that is hidden while held lets its key go.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class InputButton : public Component {
    BK_COMPONENT(InputButton)
public:
    std::string key;  // the input name it stands for

    // The pointer went down on it: the key is held from the next frame. False
    // when the control cannot be pressed now.
    bool hold();
    void release();
    bool held() const { return held_; }

    void onCreate() override;  // its Button's presses tap the key
    void onHidden() override { release(); }

private:
    bool pressable() const;
    bool held_ = false;
};

}  // namespace engine
