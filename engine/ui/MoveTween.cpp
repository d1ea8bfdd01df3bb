/*
 * Eases an object from where it stands when start() is called to its target, one step per update,
 * then calls the completion handler once.
 */
#include "engine/ui/MoveTween.h"

#include <cmath>

#include "engine/core/Current.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void MoveTween::start(Move move) {
    move_ = std::move(move);
    from_ = gameObject().transform().localPosition();
    // An empty axis takes its starting value, so it is held there throughout the move.
    to_ = {move_.x.value_or(from_.x), move_.y.value_or(from_.y), move_.z.value_or(from_.z)};
    elapsed_ = 0;
    moving_ = true;
}

void MoveTween::onUpdate() {
    if (!moving_) return;
    elapsed_ += time().deltaTime();
    float u = move_.seconds > 0 ? std::fmin(1.0f, elapsed_ / move_.seconds) : 1.0f;
    float e = 0.5f - 0.5f * std::cos(u * 3.14159265f);  // smooth start and stop
    gameObject().transform().setLocalPosition(from_ + (to_ - from_) * e);
    if (u >= 1.0f) {
        // Cleared before the handler runs, so a move the handler starts is not switched off
        // afterwards.
        moving_ = false;
        gameObject().transform().setLocalPosition(to_);
        if (move_.onComplete) {
            // A copy, because a handler that calls start() replaces move_ and the function stored
            // in it.
            auto done = move_.onComplete;
            done();
        }
    }
}

MoveTween& moveTo(GameObject& object, MoveTween::Move move) {
    MoveTween* tween = object.getComponent<MoveTween>();
    if (!tween) tween = &object.addComponent<MoveTween>();
    tween->start(std::move(move));
    return *tween;
}

}  // namespace engine
