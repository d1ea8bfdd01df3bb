#pragma once
// The engine's animation pass: every shown pose animator, once a frame.
//
// Where it runs: in Engine::runFrame, after every component's onUpdate and
// before routines resume. After onUpdate, so that parameters set there (the
// fighter's speed, an attack trigger) play in the same frame; before routines,
// so that a routine waking this frame sees the pose of this frame.
//
// Order: animators advance in the order they were shown (scene order when a
// scene starts); then the events and state changes of the whole pass are
// delivered, in that same order, each animator's in the order they happened.
// A delivery to an object hidden or destroyed by an earlier one is dropped.
#include <memory>
#include <vector>

#include "engine/anim/StateMachine.h"

namespace engine {

class PoseAnimator;

class AnimationSystem {
public:
    // PoseAnimator registers itself when shown; hiding it takes it out.
    void add(PoseAnimator& animator);
    // One frame: scaled and unscaled seconds of the frame.
    void update(float seconds, float unscaledSeconds);
    size_t animatorCount() const { return animators_.size(); }

private:
    struct Delivery {
        std::weak_ptr<PoseAnimator> animator;
        ControllerRef controller;
        StateMachine::Notice notice;
    };
    void deliver(const Delivery& d);

    std::vector<std::weak_ptr<PoseAnimator>> animators_;
    std::vector<StateMachine::Notice> notices_;
    std::vector<Delivery> deliveries_;
};

// The running engine's animation pass.
AnimationSystem& animation();

}  // namespace engine
