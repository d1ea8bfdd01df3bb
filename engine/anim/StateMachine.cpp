/*
 * Turns elapsed seconds into playheads, pose weights and notices for each layer of a controller.
 * advance() steps the layers in turn: stepLayer() takes the transitions that are due, play() moves
 * the playheads and the fade, and collectEvents() reports the events passed over. Transitions and
 * crossFade() both end in start(), which puts the new state last in the layer's instances, and the
 * rest of the code takes that last one as the state playing. The controller is only read, while
 * the parameters are shared by the layers and written when a trigger is consumed.
 */
#include "engine/anim/StateMachine.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Controller = AnimatorController;

// Which two neighbouring clips of a blend play, and how far towards the second.
struct BlendSegment {
    size_t first = 0;
    float towardsNext = 0;
};

// Expects the motions in ascending order of threshold. With thresholds 0, 1 and 3, a value of 2
// gives segment 1 and (2 - 1) / (3 - 1) = 0.5 towards the third clip. A value outside the range
// holds the first or last clip alone. A state without motions also gives {0, 0}, so callers test
// for that before they index a clip.
BlendSegment segmentOf(const Controller::State& s, const std::vector<float>& params) {
    const auto& m = s.motions;
    float v = s.blendParameter >= 0 ? params[static_cast<size_t>(s.blendParameter)] : 0;
    // Written as a negated comparison so that a NaN parameter also ends up on the first clip.
    if (m.size() < 2 || !(v > m.front().threshold)) return {0, 0};
    if (v >= m.back().threshold) return {m.size() - 1, 0};
    size_t i = 0;
    while (i + 2 < m.size() && v >= m[i + 1].threshold) ++i;
    float span = m[i + 1].threshold - m[i].threshold;
    // Two thresholds at practically the same value would divide by almost zero, so the blend goes
    // straight to the second clip.
    return {i, span > 1e-6f ? (v - m[i].threshold) / span : 1.0f};
}

// Loops per second, the unit the phase grows in: speed 1 on a state lasting 2 s gives 0.5. A
// negative speed counts as 0, so a playhead stands still but never runs backwards.
double rateOf(const Controller::State& s, const std::vector<float>& params) {
    double speed = s.speed;
    if (s.speedParameter >= 0) speed *= params[static_cast<size_t>(s.speedParameter)];
    return std::max(0.0, speed) / StateMachine::stateSeconds(s, params);
}

}  // namespace

void StateMachine::motionWeights(const Controller::State& s, const std::vector<float>& params,
                                 std::vector<float>& out) {
    out.assign(s.motions.size(), 0.0f);
    if (s.motions.empty()) return;
    BlendSegment seg = segmentOf(s, params);
    out[seg.first] = 1 - seg.towardsNext;
    if (seg.towardsNext > 0) out[seg.first + 1] = seg.towardsNext;
}

// The length is blended like the pose: clips of 1 s and 2 s at 0.25 towards the second last 1 *
// 0.75 + 2 * 0.25 = 1.25 s. A missing clip counts as 1 s.
double StateMachine::stateSeconds(const Controller::State& s, const std::vector<float>& params) {
    if (s.motions.empty()) return 1.0;
    BlendSegment seg = segmentOf(s, params);
    auto seconds = [&](size_t i) {
        const ClipRef& clip = s.motions[i].clip;
        return clip ? static_cast<double>(clip->duration) : 1.0;
    };
    double d = seconds(seg.first) * (1 - seg.towardsNext);
    if (seg.towardsNext > 0) d += seconds(seg.first + 1) * seg.towardsNext;
    // rateOf() divides by this, so it must stay above zero even for clips of no length.
    return std::max(d, 1e-4);
}

// With a clip of 2 s, phase 2.25 samples a looping clip at 0.25 * 2 = 0.5 s, and any other clip at
// its end, 2 s.
float StateMachine::clipTime(const AnimationClip& clip, double phase) {
    double p = clip.loop ? phase - std::floor(phase) : std::clamp(phase, 0.0, 1.0);
    return static_cast<float>(p * clip.duration);
}

void StateMachine::reset(const Controller& c) {
    layers_.clear();
    for (const Controller::Layer& l : c.layers()) {
        LayerPlayback lp;
        lp.weight = std::clamp(l.weight, 0.0f, 1.0f);
        // A layer without states keeps an empty instance list; stepLayer() and crossFade() test
        // for that before anything calls current().
        if (!l.states.empty()) lp.instances.push_back({l.entryState, 0, true, 1, 1});
        layers_.push_back(std::move(lp));
    }
}

void StateMachine::setLayerWeight(size_t layer, float weight) {
    if (layer < layers_.size()) layers_[layer].weight = std::clamp(std::isfinite(weight) ? weight : 0.0f, 0.0f, 1.0f);
}

// All conditions must hold, so a transition without conditions passes. One whose parameter index
// is negative can never pass.
bool StateMachine::conditionsHold(const Controller::Transition& t, const std::vector<float>& params) const {
    for (const Controller::Condition& c : t.conditions) {
        if (c.parameter < 0) return false;
        float v = params[static_cast<size_t>(c.parameter)];
        switch (c.test) {
            case Controller::Test::IsTrue: if (v == 0) return false; break;
            case Controller::Test::IsFalse: if (v != 0) return false; break;
            // The negated form makes a NaN value fail this test and the next one.
            case Controller::Test::Greater: if (!(v > c.threshold)) return false; break;
            case Controller::Test::Less: if (!(v < c.threshold)) return false; break;
        }
    }
    return true;
}

namespace {
// The transitions that may leave `state`, in the order they were added: from
// build()'s tables, or (a controller that was not built) all of them.
template <class Visit>
void forTransitionsFrom(const Controller::Layer& l, int state, bool fromAny, Visit visit) {
    // One table entry per state is what shows that the tables were built; without that, indexing
    // fromState by state could run past its end.
    const bool tabled = l.fromState.size() == l.states.size();
    if (!tabled) {
        for (const auto& t : l.transitions)
            if (t.from == (fromAny ? Controller::kAnyState : state) && visit(t)) return;
        return;
    }
    for (int i : fromAny ? l.fromAny : l.fromState[static_cast<size_t>(state)])
        if (visit(l.transitions[static_cast<size_t>(i)])) return;
}
}  // namespace

// Transitions from any state come before the state's own, and within each group the first one
// added wins. A transition back to the current state counts only with toSelf. An exit time already
// behind the playhead no longer holds a transition back, so it is taken as soon as its conditions
// hold.
const Controller::Transition* StateMachine::immediateTransition(const Controller& c, size_t layer,
                                                                const std::vector<float>& params) const {
    const Instance& cur = layers_[layer].current();
    const Controller::Layer& l = c.layers()[layer];
    const Controller::Transition* found = nullptr;
    forTransitionsFrom(l, cur.state, true, [&](const Controller::Transition& t) {
        if ((t.to != cur.state || t.toSelf) && conditionsHold(t, params)) found = &t;
        return found != nullptr;
    });
    if (found) return found;
    forTransitionsFrom(l, cur.state, false, [&](const Controller::Transition& t) {
        if (t.to == cur.state && !t.toSelf) return false;
        if (t.exitTime >= 0 && cur.phase < t.exitTime) return false;
        if (conditionsHold(t, params)) found = &t;
        return found != nullptr;
    });
    return found;
}

// The layer must already have an instance, since the state being left is read from current()
// before the list changes.
void StateMachine::start(size_t layer, int state, float fadeSeconds, std::vector<Notice>& out, double phase) {
    LayerPlayback& lp = layers_[layer];
    const int from = lp.current().state;
    // A fade may interrupt another, so each instance fades on from the weight it has now and the
    // pose does not jump. With weights 0.4 and 0.6, half way through the new fade they are 0.2 and
    // 0.3, and the new state is at 0.5.
    for (Instance& i : lp.instances) i.fadeFrom = i.weight;
    if (fadeSeconds <= 0) {
        lp.instances.clear();
        lp.instances.push_back({state, phase, true, 1, 1});
    } else {
        lp.instances.push_back({state, phase, true, 0, 0});
        lp.fadeSeconds = fadeSeconds;
        lp.fadeElapsed = 0;
        if (lp.instances.size() > kMaxInstances) {
            // The faintest of those fading out goes first.
            auto faintest = std::min_element(lp.instances.begin(), lp.instances.end() - 1,
                                             [](const Instance& a, const Instance& b) { return a.fadeFrom < b.fadeFrom; });
            lp.instances.erase(faintest);
        }
    }
    Notice n;
    n.kind = Notice::Kind::StateChanged;
    n.layer = static_cast<int>(layer);
    n.state = state;
    n.fromState = from;
    out.push_back(std::move(n));
}

// Reports the events between `from` and the phase play() has just reached. The start is left out
// and the end included, so an event exactly on a step boundary fires in one step only; a fresh
// instance includes its start as well, or events at time 0 would be lost.
void StateMachine::collectEvents(const Controller& c, size_t layer, const Instance& inst, double from, bool fresh,
                                 const std::vector<float>& params, std::vector<Notice>& out) const {
    const Controller::State& s = c.layers()[layer].states[static_cast<size_t>(inst.state)];
    if (s.motions.empty()) return;
    size_t heaviest = 0;
    if (s.motions.size() > 1) {
        BlendSegment seg = segmentOf(s, params);
        // At exactly 0.5 the first clip of the segment still counts as the heaviest.
        heaviest = seg.first + (seg.towardsNext > 0.5f ? 1 : 0);
    }
    const ClipRef& clip = s.motions[heaviest].clip;
    if (!clip || clip->events.empty()) return;
    const double to = inst.phase, d = clip->duration;
    auto crossed = [&](double x) { return (fresh ? x >= from : x > from) && x <= to; };
    auto emit = [&](size_t e) {
        Notice n;
        n.layer = static_cast<int>(layer);
        n.state = inst.state;
        n.clip = clip;
        n.eventIndex = e;
        out.push_back(std::move(n));
    };
    if (!clip->loop) {
        // The phase keeps growing after a clip that does not loop has ended; events placed beyond
        // the clip's end are left out.
        for (size_t e = 0; e < clip->events.size(); ++e)
            if (double x = clip->events[e].time / d; x <= 1.0 && crossed(x)) emit(e);
        return;
    }
    // Loop by loop. A step of more than this many loops keeps only the last
    // ones: that many footsteps in one frame would say nothing more.
    constexpr double kMaxLoops = 64;
    double first = std::floor(from), last = std::floor(to);
    if (last - first > kMaxLoops) first = last - kMaxLoops;
    // Every loop touched is visited and crossed() trims both ends. From 0.9 to 2.1, an event half
    // way through the clip is tried at 0.5, 1.5 and 2.5, and only 1.5 fires.
    for (double k = first; k <= last; k += 1)
        for (size_t e = 0; e < clip->events.size(); ++e)
            if (crossed(k + clip->events[e].time / d)) emit(e);
}

// States fading out keep moving, each at its own rate, but only the last instance reports events.
void StateMachine::play(const Controller& c, size_t layer, double seconds, const std::vector<float>& params,
                        std::vector<Notice>& out) {
    LayerPlayback& lp = layers_[layer];
    const auto& states = c.layers()[layer].states;
    for (size_t i = 0; i < lp.instances.size(); ++i) {
        Instance& inst = lp.instances[i];
        const double from = inst.phase;
        inst.phase += seconds * rateOf(states[static_cast<size_t>(inst.state)], params);
        if (i + 1 == lp.instances.size()) collectEvents(c, layer, inst, from, inst.fresh, params, out);
        inst.fresh = false;
    }
    if (lp.instances.size() < 2) return;
    lp.fadeElapsed += static_cast<float>(seconds);
    float p = lp.fadeSeconds > 0 ? std::min(1.0f, lp.fadeElapsed / lp.fadeSeconds) : 1.0f;
    if (p >= 1) {
        // The fade is over: the states left behind go, and the single instance makes later calls
        // return before the fade arithmetic.
        lp.instances.erase(lp.instances.begin(), lp.instances.end() - 1);
        lp.instances.back().weight = 1;
        return;
    }
    for (size_t i = 0; i + 1 < lp.instances.size(); ++i) lp.instances[i].weight = lp.instances[i].fadeFrom * (1 - p);
    Instance& cur = lp.instances.back();
    cur.weight = cur.fadeFrom + (1 - cur.fadeFrom) * p;
}

void StateMachine::stepLayer(const Controller& c, size_t layer, float seconds, std::vector<float>& params,
                             std::vector<Notice>& out) {
    LayerPlayback& lp = layers_[layer];
    if (lp.instances.empty()) return;
    const auto& parameters = c.parameters();
    // Called before start(), so one trigger cannot drive two transitions in a chain. Layers share
    // the parameters, so a trigger consumed in one layer is already 0 when a later layer tests it.
    auto consumeTriggers = [&](const Controller::Transition& t) {
        for (const Controller::Condition& cond : t.conditions)
            if (cond.parameter >= 0 && parameters[static_cast<size_t>(cond.parameter)].type ==
                                           Controller::ParameterType::Trigger)
                params[static_cast<size_t>(cond.parameter)] = 0;
    };
    double remaining = std::max(0.0f, seconds);
    // A step is cut where an exit-time transition falls inside it; a few cuts at most.
    for (int cut = 0; cut < 8; ++cut) {
        // Transitions whose conditions stay true could lead round in a circle for ever, so a chain
        // is limited to four.
        for (int chain = 0; chain < 4; ++chain) {
            const Controller::Transition* t = immediateTransition(c, layer, params);
            if (!t) break;
            consumeTriggers(*t);
            start(layer, t->to, t->fadeSeconds, out);
        }
        const Instance& cur = lp.current();
        const Controller::State& state = c.layers()[layer].states[static_cast<size_t>(cur.state)];
        const double rate = rateOf(state, params);
        double step = remaining;
        const Controller::Transition* exit = nullptr;
        if (rate > 0) {
            const double end = cur.phase + remaining * rate;
            // Finds the earliest exit time inside the step. At phase 0.25, rate 2 and 0.5 s
            // remaining, the end is 1.25; an exit time of 0.75 is reached after (0.75 - 0.25) / 2
            // = 0.25 s, and the other 0.25 s goes to the next state. The strict comparison keeps
            // the first added of equal exit times.
            forTransitionsFrom(c.layers()[layer], cur.state, false, [&](const Controller::Transition& t) {
                if (t.exitTime < 0 || (t.to == cur.state && !t.toSelf)) return false;
                if (t.exitTime <= cur.phase || t.exitTime > end || !conditionsHold(t, params)) return false;
                double at = (t.exitTime - cur.phase) / rate;
                if (at < step) {
                    step = at;
                    exit = &t;
                }
                return false;
            });
        }
        play(c, layer, step, params, out);
        remaining -= step;
        if (!exit) break;
        consumeTriggers(*exit);
        start(layer, exit->to, exit->fadeSeconds, out);
        // With no time left the new state stays fresh, so its events at time 0 fire in the next
        // step.
        if (remaining <= 1e-12) break;
    }
}

void StateMachine::advance(const Controller& c, float seconds, std::vector<float>& params, std::vector<Notice>& out) {
    // Starts the layers on first use. Only the number of layers is compared, so changing to a
    // controller with the same number needs a call to reset().
    if (layers_.size() != c.layers().size()) reset(c);
    for (size_t l = 0; l < layers_.size(); ++l) stepLayer(c, l, seconds, params, out);
}

// Tests no transition or condition and consumes no trigger. A layer or state out of range is
// ignored without a notice.
void StateMachine::crossFade(const Controller& c, size_t layer, int state, float fadeSeconds,
                             std::vector<Notice>& out, double phase) {
    if (layers_.size() != c.layers().size()) reset(c);
    if (layer >= layers_.size() || layers_[layer].instances.empty()) return;
    if (state < 0 || static_cast<size_t>(state) >= c.layers()[layer].states.size()) return;
    start(layer, state, fadeSeconds, out, std::max(0.0, phase));
}

}  // namespace engine
