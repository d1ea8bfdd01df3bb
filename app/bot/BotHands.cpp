/*
 * Turns the bot's wishes into input: stick axes and keys go to the front-end, while camera turns
 * and button presses go straight to their objects. The stick's place and the held inputs are
 * remembered, so asking again for what already stands sends nothing.
 */
#include "app/bot/BotHands.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/ui/Button.h"
#include "kit/camera/ThirdPersonCamera.h"

namespace app {

void BotHands::Stick(engine::Vec2 at) {
    at.x = std::clamp(at.x, -1.0f, 1.0f);
    at.y = std::clamp(at.y, -1.0f, 1.0f);
    if (at.x == stick_.x && at.y == stick_.y) return;
    stick_ = at;
    if (!front_) return;
    front_->setAxis("Horizontal", at.x);
    front_->setAxis("Vertical", at.y);
}

void BotHands::Hold(const std::string& input) {
    // The input is remembered before the front-end is looked at, so it counts as held even without
    // one.
    if (!held_.insert(input).second || !front_) return;
    front_->keyDown(input);
}

void BotHands::Release(const std::string& input) {
    if (held_.erase(input) == 0 || !front_) return;
    front_->keyUp(input);
}

void BotHands::Tap(const std::string& input) {
    if (held_.count(input) || !front_) return;  // a held input is already down
    front_->keyTap(input);
}

void BotHands::TurnCamera(float yawDegrees, float pitchDegrees) {
    if (kit::ThirdPersonCamera* camera = kit::ThirdPersonCamera::Main()) camera->Orbit(yawDegrees, pitchDegrees);
}

bool BotHands::Press(engine::GameObject* button) {
    if (!button) return false;
    auto* b = button->getComponent<engine::Button>();
    return b && b->press();
}

void BotHands::LetGo() {
    Stick({0, 0});
    // Keys go up straight from the set, which is cleared after the loop: Release would erase from
    // it mid-walk.
    if (front_)
        for (const std::string& input : held_) front_->keyUp(input);
    held_.clear();
}

}  // namespace app
