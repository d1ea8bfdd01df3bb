#pragma once
// Plays an AnimatorController on an object's pose: the joints of a rig
// (engine/anim/HumanoidRig.h) or any object's own local pose (a camera path).
// Not the UI toolkit's engine::Animator: both offer the same parameters
// (engine::AnimatorParameters), which is how game code drives either.
//
// Targets. The first time it plays, the animator binds every target its
// controller's clips name: "" is its own object, a name the first object of
// that name below it, a path with '/' a path from it. Each target's local pose
// then is its rest pose (what shows where a clip keys nothing). A target that
// is not there is logged once and left alone.
//
// Each frame, in the engine's animation pass (after every onUpdate, before
// routines resume; see AnimationSystem): the state machine advances by the
// frame's game time (scaled; unscaled with `unscaledTime`), the states' clips
// are sampled, blended and written to the targets' local poses, and the
// events the playheads crossed are queued for delivery.
//
// - Showing the object again starts its states over from the entry states;
//   parameters keep their values (components of the object may set them in
//   their own creation, before or after this one's). A disabled animator holds
//   its pose and its parameters.
// - Parameters are the controller's; an unknown name is logged once per name.
// - An event that calls an operation is a binding like a button's: the binding
//   check (engine/core/BindingCheck.h) resolves each one without playing.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationJobs.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/AnimatorParameters.h"
#include "engine/core/GameObject.h"

namespace engine {

class PoseAnimator : public AnimatorParameters {
    BK_COMPONENT(PoseAnimator)
public:
    PoseAnimator() = default;
    explicit PoseAnimator(ControllerRef controller) { setController(std::move(controller)); }

    // The controller to play; binding happens again on the next frame.
    void setController(ControllerRef controller);
    const ControllerRef& controller() const { return controller_; }
    bool unscaledTime = false;  // menus that must move while the game is paused

    // Parameters (engine::AnimatorParameters). An id found on this animator's
    // controller goes straight to its slot.
    ParameterId findParameter(std::string_view name) const override;
    void setBool(const ParameterId& id, bool value) override;
    void setFloat(const ParameterId& id, float value) override;
    void setTrigger(const ParameterId& id) override;
    void resetTrigger(const ParameterId& id) override;
    void setBool(std::string_view name, bool value) override;
    bool getBool(std::string_view name) const override;
    void setFloat(std::string_view name, float value) override;
    float getFloat(std::string_view name) const override;
    void setTrigger(std::string_view name) override;
    void resetTrigger(std::string_view name) override;

    // Playback by hand and what is playing.
    // A state at once or cross-faded, its playhead at `phase` (loops of the state: 0.5 is half way).
    void play(std::string_view state, size_t layer = 0, double phase = 0) { crossFade(state, 0, layer, phase); }
    void crossFade(std::string_view state, float fadeSeconds, size_t layer = 0, double phase = 0);
    void setLayerWeight(size_t layer, float weight);
    std::string_view currentState(size_t layer = 0) const;
    double currentPhase(size_t layer = 0) const;  // loops played of the current state
    bool inTransition(size_t layer = 0) const;
    // What each layer plays, with the cross-fades' weights.
    const StateMachine& stateMachine() const { return machine_; }

    // Targets as bound (after the first frame), in hierarchy order, parents
    // before children, with their local poses as last written.
    size_t targetCount() const { return targets_.size(); }
    GameObject* target(size_t index) const;
    int targetIndex(std::string_view nameOrPath) const;  // -1 when not bound
    ConstPoseSpan pose() const { return written_; }
    ConstPoseSpan restPose() const { return rest_; }
    std::span<const int> targetParents() const { return parents_; }
    // Indices into the targets for each track of a clip the controller plays.
    std::span<const int> trackTargets(const AnimationClip& clip) const;

    // The engine's animation pass: one frame of `seconds`. What happened is
    // appended to `notices` for AnimationSystem to deliver.
    void advance(float seconds, std::vector<StateMachine::Notice>& notices);
    // Samples, blends and writes the pose the state machine holds now.
    void evaluate();

    void onShown() override;
    void onHidden() override;
    void onDestroyed() override;
    // The operations its clips' events call, each on its target object.
    void visitBindings(const std::function<void(const OpBinding&)>& visit) const override;

private:
    friend class AnimationSystem;
    int parameter(std::string_view name, AnimatorController::ParameterType type, const char* use) const;
    // The slot of an id found here, of that type; -1 when it must go by its name.
    int slotOf(const ParameterId& id, AnimatorController::ParameterType type) const;
    void resetParameters();
    void bind();
    PoseSpan buffer(size_t index);

    ControllerRef controller_;
    std::vector<float> parameters_;
    StateMachine machine_;
    std::vector<StateMachine::Notice> pendingByHand_;  // cross-fades made outside the pass

    bool bound_ = false;
    std::vector<Ref<GameObject>> targets_;
    std::vector<GameObject*> targetObjects_;  // the same, to reach while targets_[i] has not expired
    std::vector<std::string> targetNames_;
    std::vector<int> parents_;
    std::vector<JointPose> rest_, written_, blended_;
    std::unordered_map<const AnimationClip*, std::vector<int>> trackTargets_;
    std::vector<std::vector<float>> masks_;  // per layer: per target 0 or 1
    std::vector<std::vector<JointPose>> buffers_;
    std::vector<BlendLayer> baseLayers_, overrides_, scratchLayers_;
    std::vector<float> motionWeights_;
    mutable std::set<std::string, std::less<>> warned_;

    // Registration with the engine's animation pass.
    bool registered_ = false;
    bool inRegistry_ = false;
};

}  // namespace engine
