#pragma once
// What a pose animator plays: its parameters (bool, float, trigger), and
// layers of states joined by transitions. Made once in code, then shared
// read-only by every animator of that kind (build() hands out the shared copy).
//
//   AnimatorController c;
//   c.addTrigger("MenuPlay");
//   c.addFloat("Speed");
//   auto base = c.addLayer("Base");
//   int idle = base.addState("Idle", idleClip);
//   int move = base.addBlend("Move", "Speed", {{walkClip, 1.5f}, {runClip, 4.0f}});
//   base.transition(idle, move, 0.2f).whenGreater("Speed", 0.1f);
//   base.transitionFromAny(present, 0.1f).whenTrue("MenuPlay").allowSelf();
//   std::shared_ptr<const AnimatorController> shared = c.build();
//
// Rules:
// - A state plays one clip, a blend of clips by a float parameter (phases kept
//   in step, like walk into run), or nothing (an empty state: the layer lets the
//   layers below show through).
// - A transition is taken when all its conditions hold and, if it has an exit
//   time (in loops of the state: 0.9 is 90% through a clip), once the state has
//   played that far. The first that can go, in the order they were added, goes;
//   transitions from any state are looked at first and never lead to the state
//   already playing unless allowSelf(). Taking a transition consumes the
//   triggers it tests. A transition cross-fades over fadeSeconds.
// - Layer 0 is the whole body. Each later layer replaces, by its weight, the
//   joints under its mask roots (none: every target), like an upper body that
//   swings a sword while the legs run.
// - Names (parameters, states) are resolved by build(); what does not resolve
//   is listed in problems() and logged by the animator that plays it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimatorController {
public:
    enum class ParameterType { Bool, Float, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float defaultValue = 0;  // bools and triggers: 0 or 1
    };
    enum class Test { IsTrue, IsFalse, Greater, Less };
    struct Condition {
        std::string parameterName;
        int parameter = -1;  // resolved by build()
        Test test = Test::IsTrue;
        float threshold = 0;
    };
    struct Motion {
        ClipRef clip;
        float threshold = 0;  // the blend parameter's value where this clip plays alone
    };
    struct State {
        std::string name;
        std::vector<Motion> motions;  // none: empty; one: a clip; more: a blend, by threshold
        std::string blendParameterName, speedParameterName;
        int blendParameter = -1, speedParameter = -1;  // resolved by build()
        float speed = 1;                               // times the speed parameter, if any
        bool empty() const { return motions.empty(); }
        bool loops() const { return !motions.empty() && motions.front().clip && motions.front().clip->loop; }
    };
    static constexpr int kAnyState = -1;
    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;
        float exitTime = -1;  // loops of the state; below 0: none
        float fadeSeconds = 0.15f;
        bool toSelf = false;
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        std::vector<Transition> transitions;
        int entryState = 0;
        float weight = 1;
        std::vector<std::string> maskRoots;
        // Made by build(): the indices of the transitions from any state, and
        // of those from each state, each in the order they were added.
        std::vector<int> fromAny;
        std::vector<std::vector<int>> fromState;
    };

    class TransitionBuilder {
    public:
        TransitionBuilder& whenTrue(std::string parameter);   // a bool, or a trigger to consume
        TransitionBuilder& whenFalse(std::string parameter);
        TransitionBuilder& whenGreater(std::string parameter, float value);
        TransitionBuilder& whenLess(std::string parameter, float value);
        TransitionBuilder& afterExit(float loopsPlayed);
        TransitionBuilder& allowSelf();

    private:
        friend class AnimatorController;
        TransitionBuilder(AnimatorController& c, size_t layer, size_t index) : c_(c), layer_(layer), index_(index) {}
        Transition& t();
        TransitionBuilder& when(std::string parameter, Test test, float value);
        AnimatorController& c_;
        size_t layer_, index_;
    };

    class LayerBuilder {
    public:
        int addState(std::string name, ClipRef clip, float speed = 1);
        int addEmptyState(std::string name);
        int addBlend(std::string name, std::string parameter, std::vector<Motion> motions);
        // The state's speed is multiplied by a float parameter (a walk that keeps pace).
        void setSpeedParameter(int state, std::string parameter);
        void setEntry(int state);
        TransitionBuilder transition(int from, int to, float fadeSeconds = 0.15f);
        TransitionBuilder transitionFromAny(int to, float fadeSeconds = 0.15f);
        int index() const { return static_cast<int>(layer_); }

    private:
        friend class AnimatorController;
        LayerBuilder(AnimatorController& c, size_t layer) : c_(c), layer_(layer) {}
        Layer& l();
        AnimatorController& c_;
        size_t layer_;
    };

    int addBool(std::string name, bool defaultValue = false);
    int addFloat(std::string name, float defaultValue = 0);
    int addTrigger(std::string name);
    LayerBuilder addLayer(std::string name, float weight = 1, std::vector<std::string> maskRoots = {});
    LayerBuilder layer(size_t index) { return LayerBuilder(*this, index); }

    // Resolves names and hands out the shared copy that animators play.
    std::shared_ptr<const AnimatorController> build();

    const std::vector<Parameter>& parameters() const { return parameters_; }
    int parameterIndex(std::string_view name) const;  // -1 when there is none
    const std::vector<Layer>& layers() const { return layers_; }
    int stateIndex(size_t layer, std::string_view name) const;  // -1 when there is none
    // Every clip any state plays, each once.
    std::vector<ClipRef> clips() const;
    const std::vector<std::string>& problems() const { return problems_; }

private:
    int addParameter(std::string name, ParameterType type, float value);
    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
    std::vector<std::string> problems_;
};

using ControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace engine
