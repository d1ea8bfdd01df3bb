/*
 * Builds the state graph that animators play, through small builder objects that write straight
 * into the controller. States, transitions and layers are kept in vectors and refer to each other
 * by index, while parameters are named by string until build() turns the names into indices.
 * Mistakes do not stop the building: they are collected in problems_, and build() repairs indices
 * so that the shared copy can be played. Setup therefore comes first and build() last.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

using TB = AnimatorController::TransitionBuilder;
using LB = AnimatorController::LayerBuilder;

// Looked up afresh on each call, since adding another transition or layer may move the vector's
// elements. For the same reason the builder keeps indices and a reference to the controller, which
// must outlive it.
AnimatorController::Transition& TB::t() { return c_.layers_[layer_].transitions[index_]; }

TB& TB::when(std::string parameter, Test test, float value) {
    // The index stays -1 until build() resolves the name, so a condition may name a parameter that
    // is added later.
    t().conditions.push_back({std::move(parameter), -1, test, value});
    return *this;
}
TB& TB::whenTrue(std::string parameter) { return when(std::move(parameter), Test::IsTrue, 0); }
TB& TB::whenFalse(std::string parameter) { return when(std::move(parameter), Test::IsFalse, 0); }
TB& TB::whenGreater(std::string parameter, float value) { return when(std::move(parameter), Test::Greater, value); }
TB& TB::whenLess(std::string parameter, float value) { return when(std::move(parameter), Test::Less, value); }
TB& TB::afterExit(float loopsPlayed) {
    // Clamped at 0 because a negative exit time means there is none: afterExit(-1) still sets one,
    // at 0 loops.
    t().exitTime = std::max(0.0f, loopsPlayed);
    return *this;
}
TB& TB::allowSelf() {
    t().toSelf = true;
    return *this;
}

AnimatorController::Layer& LB::l() { return c_.layers_[layer_]; }

int LB::addState(std::string name, ClipRef clip, float speed) {
    State s;
    s.name = std::move(name);
    // Without a clip no motion is added, and that is what makes a state empty.
    if (clip) s.motions.push_back({std::move(clip), 0});
    s.speed = speed;
    l().states.push_back(std::move(s));
    return static_cast<int>(l().states.size()) - 1;
}

int LB::addEmptyState(std::string name) { return addState(std::move(name), nullptr); }

int LB::addBlend(std::string name, std::string parameter, std::vector<Motion> motions) {
    // Motions may be given in any order: {run 4.0, walk 1.5} is stored as walk, run. The sort is
    // stable, so motions with equal thresholds keep the order they were given in.
    std::stable_sort(motions.begin(), motions.end(), [](const Motion& a, const Motion& b) { return a.threshold < b.threshold; });
    State s;
    s.name = std::move(name);
    s.motions = std::move(motions);
    s.blendParameterName = std::move(parameter);
    l().states.push_back(std::move(s));
    return static_cast<int>(l().states.size()) - 1;
}

void LB::setSpeedParameter(int state, std::string parameter) {
    if (state >= 0 && static_cast<size_t>(state) < l().states.size())
        l().states[static_cast<size_t>(state)].speedParameterName = std::move(parameter);
}

// Not checked here; build() replaces an entry that is out of range with state 0.
void LB::setEntry(int state) { l().entryState = state; }

TB LB::transition(int from, int to, float fadeSeconds) {
    Transition t;
    t.from = from;
    t.to = to;
    t.fadeSeconds = std::max(0.0f, fadeSeconds);
    l().transitions.push_back(std::move(t));
    return TB(c_, layer_, l().transitions.size() - 1);
}

TB LB::transitionFromAny(int to, float fadeSeconds) { return transition(kAnyState, to, fadeSeconds); }

int AnimatorController::addParameter(std::string name, ParameterType type, float value) {
    // The first declaration wins: its type and default stay, and the caller gets its index.
    if (int i = parameterIndex(name); i >= 0) {
        problems_.push_back("parameter " + name + " is declared twice");
        return i;
    }
    parameters_.push_back({std::move(name), type, value});
    return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::addBool(std::string name, bool defaultValue) {
    return addParameter(std::move(name), ParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}
int AnimatorController::addFloat(std::string name, float defaultValue) {
    return addParameter(std::move(name), ParameterType::Float, defaultValue);
}
int AnimatorController::addTrigger(std::string name) { return addParameter(std::move(name), ParameterType::Trigger, 0); }

LB AnimatorController::addLayer(std::string name, float weight, std::vector<std::string> maskRoots) {
    Layer l;
    l.name = std::move(name);
    l.weight = weight;
    l.maskRoots = std::move(maskRoots);
    layers_.push_back(std::move(l));
    return LB(*this, layers_.size() - 1);
}

int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// When two states of a layer share a name, the first one added is found.
int AnimatorController::stateIndex(size_t layer, std::string_view name) const {
    if (layer >= layers_.size()) return -1;
    const auto& states = layers_[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<ClipRef> AnimatorController::clips() const {
    std::vector<ClipRef> out;
    for (const Layer& l : layers_)
        for (const State& s : l.states)
            for (const Motion& m : s.motions)
                if (m.clip && std::find(out.begin(), out.end(), m.clip) == out.end()) out.push_back(m.clip);
    return out;
}

// Resolves and repairs this controller in place, then hands out a copy of it. A call that finds
// problems still returns a controller, so callers have to look at problems() to learn of them.
std::shared_ptr<const AnimatorController> AnimatorController::build() {
    auto resolve = [&](const std::string& name, const std::string& where) {
        // An empty name means that no parameter is wanted and is no problem; it gives -1 just as
        // an unknown name does, but without a report.
        if (name.empty()) return -1;
        int i = parameterIndex(name);
        if (i < 0) problems_.push_back(where + ": no parameter " + name);
        return i;
    };
    for (Layer& l : layers_) {
        int count = static_cast<int>(l.states.size());
        if (count == 0) {
            problems_.push_back("layer " + l.name + " has no states");
            continue;
        }
        if (l.entryState < 0 || l.entryState >= count) {
            problems_.push_back("layer " + l.name + ": entry state out of range");
            l.entryState = 0;
        }
        for (State& s : l.states) {
            s.blendParameter = resolve(s.blendParameterName, "state " + s.name);
            s.speedParameter = resolve(s.speedParameterName, "state " + s.name);
            for (const Motion& m : s.motions)
                if (!m.clip) problems_.push_back("state " + s.name + " has a motion without a clip");
        }
        for (Transition& t : l.transitions) {
            if (t.to < 0 || t.to >= count || t.from < kAnyState || t.from >= count) {
                problems_.push_back("layer " + l.name + ": a transition leads to or from no state");
                // The indices are brought into range so that the grouping below can use them: in a
                // layer of 3 states, a transition to 7 becomes one to 2. The added condition names
                // no parameter and keeps it from being taken.
                t.to = std::clamp(t.to, 0, count - 1);
                t.from = std::clamp(t.from, kAnyState, count - 1);
                t.conditions.push_back({"", -1, Test::IsTrue, 0});  // never taken
                continue;
            }
            for (Condition& c : t.conditions)
                c.parameter = resolve(c.parameterName, "transition to " + l.states[static_cast<size_t>(t.to)].name);
        }
        // Both lists are made anew, so a second build() does not list a transition twice.
        l.fromAny.clear();
        l.fromState.assign(l.states.size(), {});
        for (size_t i = 0; i < l.transitions.size(); ++i) {
            // Transitions from state 0, from any state and from state 0 again give fromState[0] =
            // {0, 2} and fromAny = {1}; walking by index keeps the order they were added in.
            const int from = l.transitions[i].from;
            (from == kAnyState ? l.fromAny : l.fromState[static_cast<size_t>(from)]).push_back(static_cast<int>(i));
        }
    }
    // As this is a copy, states or transitions added to this controller afterwards do not reach
    // animators already playing it. The clips themselves are shared, not copied.
    return std::make_shared<const AnimatorController>(*this);
}

}  // namespace engine
