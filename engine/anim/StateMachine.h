#pragma once
// The playing side of an AnimatorController for one animator: per layer the
// state now playing and the ones fading out, their playheads, the cross-fade,
// and what happened in a step (events crossed, states changed). It knows no
// objects: PoseAnimator samples and writes the pose from what it holds.
//
// - Playheads are kept in loops of their state (the phase: 2.5 is half way
//   through the third loop), in double precision.
// - Events fire from the state each layer is playing (the destination of a
//   cross-fade), never from the states fading out; a blend fires the events of
//   its heaviest clip. Each event fires once for each time the playhead passes
//   it, in order, however long the step: a step longer than the clip, a loop
//   wrap, an exit-time transition part way through the step (the rest of the
//   step goes to the next state).
// - A state a layer leaves is reported (onAnimationStateChanged), so code that
//   opened something at an event (an attack's hit window) can close it when the
//   state is cut short.
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class StateMachine {
public:
    struct Instance {
        int state = 0;
        double phase = 0;      // loops played
        bool fresh = true;     // nothing played yet: events at time 0 are still ahead
        float weight = 1;      // share of the layer's pose
        float fadeFrom = 1;    // weight when the current cross-fade began
    };
    struct LayerPlayback {
        std::vector<Instance> instances;  // the last one is the state playing
        float fadeSeconds = 0, fadeElapsed = 0;
        float weight = 1;
        const Instance& current() const { return instances.back(); }
    };
    struct Notice {
        enum class Kind { Event, StateChanged } kind = Kind::Event;
        int layer = 0;
        int state = 0;      // the state the event came from, or the new state
        int fromState = 0;  // StateChanged: the state left
        ClipRef clip;       // Event: the clip, and the index of its event
        size_t eventIndex = 0;
    };
    // At most this many states play at once in a layer (one fading in, the rest out).
    static constexpr size_t kMaxInstances = 4;

    // Every layer back at its entry state, at the start.
    void reset(const AnimatorController& controller);
    // Plays `seconds` of state time; reads and consumes parameters (triggers);
    // appends what happened to `out`.
    void advance(const AnimatorController& controller, float seconds, std::vector<float>& parameters,
                 std::vector<Notice>& out);
    // Starts a state by hand, cross-fading over fadeSeconds (0: at once), its
    // playhead at `phase` (loops of the state).
    void crossFade(const AnimatorController& controller, size_t layer, int state, float fadeSeconds,
                   std::vector<Notice>& out, double phase = 0);
    void setLayerWeight(size_t layer, float weight);

    const std::vector<LayerPlayback>& layers() const { return layers_; }
    bool started() const { return !layers_.empty(); }

    // A blend state's clips' shares at a parameter value, in motion order.
    static void motionWeights(const AnimatorController::State& state, const std::vector<float>& parameters,
                              std::vector<float>& out);
    // A state's length in seconds at the current parameters (an empty state lasts 1 s).
    static double stateSeconds(const AnimatorController::State& state, const std::vector<float>& parameters);
    // Where a clip of a state is sampled at a phase.
    static float clipTime(const AnimationClip& clip, double phase);

private:
    void stepLayer(const AnimatorController& c, size_t layer, float seconds, std::vector<float>& params,
                   std::vector<Notice>& out);
    void start(size_t layer, int state, float fadeSeconds, std::vector<Notice>& out, double phase = 0);
    bool conditionsHold(const AnimatorController::Transition& t, const std::vector<float>& params) const;
    const AnimatorController::Transition* immediateTransition(const AnimatorController& c, size_t layer,
                                                              const std::vector<float>& params) const;
    void play(const AnimatorController& c, size_t layer, double seconds, const std::vector<float>& params,
              std::vector<Notice>& out);
    void collectEvents(const AnimatorController& c, size_t layer, const Instance& inst, double from, bool fresh,
                       const std::vector<float>& params, std::vector<Notice>& out) const;

    std::vector<LayerPlayback> layers_;
};

}  // namespace engine
