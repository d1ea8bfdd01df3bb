/*
 * Answers down, held and up by trying the keyboard and on-screen names first and the controller's
 * name last, and gives an axis button-like edges by comparing its held state with the last sample.
 */
#include "kit/input/GenericInput.h"

#include "engine/runtime/Engine.h"

namespace kit {

namespace {
bool Key(const std::string& name, bool (engine::Input::*test)(std::string_view) const) {
    return !name.empty() && (engine::input().*test)(name);
}
}  // namespace

void GenericInput::sampleAxis() const {
    const uint64_t frame = engine::time().frameCount();
    // A second sample in the same frame would find the axis already held and wipe out its down
    // edge, so it returns early. With the threshold at 0.5, samples of 0.2, 0.7, 0.8 and 0.3 give
    // a down at 0.7 and an up at 0.3.
    if (frame == sampledFrame_) return;
    const bool wasHeld = sampledFrame_ != UINT64_MAX && axisHeld_;
    sampledFrame_ = frame;
    axisHeld_ = !joystick.empty() && engine::input().getAxis(joystick) > axisThreshold;
    axisDown_ = axisHeld_ && !wasHeld;
    axisUp_ = !axisHeld_ && wasHeld;
}

bool GenericInput::GetButtonDown() const {
    if (Key(keyboard, &engine::Input::getKeyDown) || Key(mobile, &engine::Input::getKeyDown)) return true;
    if (kind == Button) return Key(joystick, &engine::Input::getKeyDown);
    sampleAxis();
    return axisDown_;
}

bool GenericInput::GetButton() const {
    if (Key(keyboard, &engine::Input::getKey) || Key(mobile, &engine::Input::getKey)) return true;
    if (kind == Button) return Key(joystick, &engine::Input::getKey);
    sampleAxis();
    return axisHeld_;
}

bool GenericInput::GetButtonUp() const {
    if (Key(keyboard, &engine::Input::getKeyUp) || Key(mobile, &engine::Input::getKeyUp)) return true;
    if (kind == Button) return Key(joystick, &engine::Input::getKeyUp);
    sampleAxis();
    return axisUp_;
}

}  // namespace kit
