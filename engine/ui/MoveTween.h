#pragma once
// Moves an object's local position to a target over a duration of game time,
// easing in and out, then runs a completion handler. Starting a new move on the
// same object replaces the old one.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class MoveTween : public Component {
    BK_COMPONENT(MoveTween)
public:
    struct Move {
        std::optional<float> x, y, z;  // targets; axes left empty do not move
        float seconds = 1.0f;
        std::function<void()> onComplete;
        std::string onCompleteName;    // for the log and the debug view
    };
    void start(Move move);
    bool moving() const { return moving_; }

    void onUpdate() override;

private:
    Move move_;
    Vec3 from_{}, to_{};
    float elapsed_ = 0;
    bool moving_ = false;
};

// Adds (or reuses) the object's MoveTween and starts the move.
MoveTween& moveTo(GameObject& object, MoveTween::Move move);

}  // namespace engine
