#pragma once
// The bot's hands: exactly what a player can do, and nothing more. The move
// stick, the fight buttons by their input names ("RB" weak attack, "RT"
// strong, "LB" block, "TR" throw, "Jump", "Sprint", "Weapon", "LockOn", and
// the keyboard's "R", the next lock-on target), the camera drag, and pressing
// a button on screen (refused as a player's press would be).
//
// What it holds it remembers, so letting go of everything (the bot switched
// off, a dialog up) leaves no input stuck down. Changes reach the game at its
// next frame, as a player's do.
#include <set>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class FrontEnd;
class GameObject;
}

namespace app {

class BotHands {
public:
    // The front-end whose input it feeds, as the window's or the driver's is;
    // without one its hands are empty.
    void SetFrontEnd(engine::FrontEnd* front) { front_ = front; }
    // The stick: x right, y forward from the camera, each -1..1.
    void Stick(engine::Vec2 at);
    engine::Vec2 stick() const { return stick_; }
    void Hold(const std::string& input);
    void Release(const std::string& input);
    void Tap(const std::string& input);
    bool holding(const std::string& input) const { return held_.count(input) != 0; }
    // Drags the camera round the fighter (degrees right, degrees down).
    void TurnCamera(float yawDegrees, float pitchDegrees);
    // A tap on a button on screen; false when a player could not press it now.
    bool Press(engine::GameObject* button);
    // Lets go of the stick and of everything held.
    void LetGo();
    // Holds nothing any more, telling no one (its front-end is a new one).
    void Forget() {
        stick_ = {};
        held_.clear();
    }

private:
    engine::FrontEnd* front_ = nullptr;
    engine::Vec2 stick_{};
    std::set<std::string> held_;
};

}  // namespace app
