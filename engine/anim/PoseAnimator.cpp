/*
 * Drives the local poses of an object and its descendants from a controller's clips. Parameter
 * setters write floats into a table indexed like the controller's parameters, which the state
 * machine is given when a frame advances. That frame first binds clip targets to objects if
 * needed, then steps the machine, samples the playing clips into scratch buffers, blends them by
 * layer and writes the joints whose result changed. The tables made at binding share one index per
 * target, so they must be rebuilt together.
 */
#include "engine/anim/PoseAnimator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Current.h"

namespace engine {

using Type = AnimatorController::ParameterType;

namespace {
const char* typeName(Type t) {
    switch (t) {
        case Type::Bool: return "bool";
        case Type::Float: return "float";
        case Type::Trigger: return "trigger";
    }
    return "";
}
}  // namespace

void PoseAnimator::setController(ControllerRef controller) {
    controller_ = std::move(controller);
    // The masks and track maps still belong to the old controller, so evaluate() does nothing
    // until advance() has bound again.
    bound_ = false;
    resetParameters();
    if (controller_) machine_.reset(*controller_);
    else machine_ = {};
    pendingByHand_.clear();
}

// Keeps parameters_ parallel to the controller's list, so a parameter's index there is also its
// slot here.
void PoseAnimator::resetParameters() {
    parameters_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) parameters_.push_back(p.defaultValue);
}

// Turns a name into a slot, or -1 when the name is unknown or its type does not fit; callers then
// skip the write or read a zero value.
int PoseAnimator::parameter(std::string_view name, Type type, const char* use) const {
    int i = controller_ ? controller_->parameterIndex(name) : -1;
    // A trigger may be read as a bool but not set as one: getBool() passes "read" and gets the
    // slot, setBool() passes "set" and gets -1.
    bool fits = i >= 0 && (controller_->parameters()[static_cast<size_t>(i)].type == type ||
                           (type == Type::Bool && controller_->parameters()[static_cast<size_t>(i)].type ==
                                                      Type::Trigger && std::string_view(use) == "read"));
    if (fits) return i;
    // The use is part of the key, so "set:Speed" and "read:Speed" are remembered separately.
    std::string key = std::string(use) + ":" + std::string(name);
    if (warned_.insert(key).second && engineRunning())
        log("PoseAnimator on " + gameObject().path() + ": no " + typeName(type) + " parameter \"" +
            std::string(name) + "\" (declare it on the controller)");
    return -1;
}

// The id remembers which controller its index came from, so slotOf() can tell when it no longer
// applies. An unknown name gives index -1 and logs nothing here.
ParameterId PoseAnimator::findParameter(std::string_view name) const {
    return {name, controller_ ? controller_->parameterIndex(name) : -1, controller_.get()};
}

// An index counts only for the controller that issued it and for the right type. With -1 the
// setters fall back to the id's name, which still works after a change of controller and logs a
// name that is missing.
int PoseAnimator::slotOf(const ParameterId& id, Type type) const {
    if (!controller_ || id.owner != controller_.get() || id.index < 0) return -1;
    const auto i = static_cast<size_t>(id.index);
    return i < parameters_.size() && controller_->parameters()[i].type == type ? id.index : -1;
}

void PoseAnimator::setBool(const ParameterId& id, bool value) {
    if (int i = slotOf(id, Type::Bool); i >= 0) parameters_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
    else setBool(id.name, value);
}
void PoseAnimator::setFloat(const ParameterId& id, float value) {
    // NaN and infinity are stored as 0, as in the overload by name.
    if (int i = slotOf(id, Type::Float); i >= 0) parameters_[static_cast<size_t>(i)] = std::isfinite(value) ? value : 0.0f;
    else setFloat(id.name, value);
}
void PoseAnimator::setTrigger(const ParameterId& id) {
    if (int i = slotOf(id, Type::Trigger); i >= 0) parameters_[static_cast<size_t>(i)] = 1;
    else setTrigger(id.name);
}
void PoseAnimator::resetTrigger(const ParameterId& id) {
    if (int i = slotOf(id, Type::Trigger); i >= 0) parameters_[static_cast<size_t>(i)] = 0;
    else resetTrigger(id.name);
}

void PoseAnimator::setBool(std::string_view name, bool value) {
    if (int i = parameter(name, Type::Bool, "set"); i >= 0) parameters_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
bool PoseAnimator::getBool(std::string_view name) const {
    int i = parameter(name, Type::Bool, "read");
    return i >= 0 && parameters_[static_cast<size_t>(i)] != 0;
}
void PoseAnimator::setFloat(std::string_view name, float value) {
    if (int i = parameter(name, Type::Float, "set"); i >= 0)
        parameters_[static_cast<size_t>(i)] = std::isfinite(value) ? value : 0.0f;
}
float PoseAnimator::getFloat(std::string_view name) const {
    int i = parameter(name, Type::Float, "read");
    return i >= 0 ? parameters_[static_cast<size_t>(i)] : 0.0f;
}
void PoseAnimator::setTrigger(std::string_view name) {
    if (int i = parameter(name, Type::Trigger, "set"); i >= 0) parameters_[static_cast<size_t>(i)] = 1;
}
void PoseAnimator::resetTrigger(std::string_view name) {
    if (int i = parameter(name, Type::Trigger, "set"); i >= 0) parameters_[static_cast<size_t>(i)] = 0;
}

// A fade of 0 seconds is how play() switches states. An unknown state leaves playback as it is and
// is logged once per name, whatever the layer.
void PoseAnimator::crossFade(std::string_view state, float fadeSeconds, size_t layer, double phase) {
    int s = controller_ ? controller_->stateIndex(layer, state) : -1;
    if (s < 0) {
        if (warned_.insert("state:" + std::string(state)).second)
            log("PoseAnimator on " + gameObject().path() + ": no state \"" + std::string(state) + "\" in layer " +
                std::to_string(layer));
        return;
    }
    // There is no frame's notice list outside the pass, so what this causes waits in
    // pendingByHand_ for the next advance().
    machine_.crossFade(*controller_, layer, s, fadeSeconds, pendingByHand_, phase);
}

void PoseAnimator::setLayerWeight(size_t layer, float weight) {
    // advance() resets a machine that has not started. Starting it here keeps that reset from
    // coming after the weight is set.
    if (controller_ && !machine_.started()) machine_.reset(*controller_);
    machine_.setLayerWeight(layer, weight);
}

std::string_view PoseAnimator::currentState(size_t layer) const {
    if (!controller_ || layer >= machine_.layers().size() || machine_.layers()[layer].instances.empty()) return {};
    return controller_->layers()[layer].states[static_cast<size_t>(machine_.layers()[layer].current().state)].name;
}

double PoseAnimator::currentPhase(size_t layer) const {
    if (layer >= machine_.layers().size() || machine_.layers()[layer].instances.empty()) return 0;
    return machine_.layers()[layer].current().phase;
}

// A layer holds more than one instance while a fade still mixes the old state with the new.
bool PoseAnimator::inTransition(size_t layer) const {
    return layer < machine_.layers().size() && machine_.layers()[layer].instances.size() > 1;
}

GameObject* PoseAnimator::target(size_t index) const {
    if (index >= targets_.size()) return nullptr;
    auto o = targets_[index].lock();
    return o && !o->isDestroyed() ? o.get() : nullptr;
}

// Names compare exactly, in the spelling bind() stored: a target that a clip names by path is
// found by that path, not by its bare name.
int PoseAnimator::targetIndex(std::string_view nameOrPath) const {
    for (size_t i = 0; i < targetNames_.size(); ++i)
        if (targetNames_[i] == nameOrPath) return static_cast<int>(i);
    return -1;
}

// Looked up by the clip's address, so an equal copy of a clip finds nothing and gets an empty
// span.
std::span<const int> PoseAnimator::trackTargets(const AnimationClip& clip) const {
    auto it = trackTargets_.find(&clip);
    if (it == trackTargets_.end()) return {};
    return it->second;
}

void PoseAnimator::bind() {
    // Set before the search, so a missing target is not looked for again each frame; it stays
    // unbound until setController() asks for a new binding.
    bound_ = true;
    targets_.clear();
    targetObjects_.clear();
    targetNames_.clear();
    parents_.clear();
    rest_.clear();
    trackTargets_.clear();
    masks_.clear();
    if (!controller_) return;
    GameObject& self = gameObject();
    auto warn = [&](const std::string& what) {
        if (warned_.insert("bind:" + what).second) log("PoseAnimator on " + self.path() + ": " + what);
    };
    for (const std::string& p : controller_->problems()) warn(p);

    // Each named target once, then the objects between them and this one, so
    // that every target's parent chain up to here is in the table.
    auto clips = controller_->clips();
    // Caches failed searches too, as null, so a name used by many tracks is searched for once per
    // binding.
    std::vector<std::pair<std::string, GameObject*>> named;
    auto find = [&](const std::string& name) -> GameObject* {
        for (auto& [n, o] : named)
            if (n == name) return o;
        GameObject* o = name.empty() ? &self
                        : name.find('/') != std::string::npos ? self.findPath(name)
                                                              : self.findDescendant(name);
        if (!o) warn("no object \"" + name + "\" to animate");
        named.emplace_back(name, o);
        return o;
    };
    std::unordered_set<GameObject*> wanted;
    for (const ClipRef& clip : clips)
        for (const AnimationTrack& t : clip->tracks)
            if (GameObject* o = find(t.target)) {
                // Adds the ancestors as well: a clip that keys only LeftHand also brings in the
                // lower arm, upper arm, chest and so on up. This object itself joins only when a
                // track targets it.
                for (GameObject* a = o; a && a != &self; a = a->parent()) wanted.insert(a);
                if (o == &self) wanted.insert(&self);
            }
    // Hierarchy order: parents before children.
    std::vector<GameObject*> order;
    if (wanted.count(&self)) order.push_back(&self);
    // Visits a parent before its children, which gives the table its order. A destroyed child is
    // skipped with all below it, so tracks aimed there map to -1.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        for (auto& ch : o.children()) {
            if (ch->isDestroyed()) continue;
            if (wanted.count(ch.get())) order.push_back(ch.get());
            walk(*ch);
        }
    };
    walk(self);
    std::unordered_map<GameObject*, int> indexOf;
    for (GameObject* o : order) {
        indexOf[o] = static_cast<int>(targets_.size());
        targets_.push_back(o->ref());
        targetObjects_.push_back(o);
        std::string name = o->name();
        // The clips' spelling replaces the object's own name; if clips use several spellings for
        // one object, the last one found is kept.
        for (auto& [n, obj] : named)
            if (obj == o) name = n;
        targetNames_.push_back(name);
        // The nearest ancestor in the table, already indexed because parents come first. It stays
        // -1 for this object, and for its direct children when this object is not a target.
        int parent = -1;
        if (o != &self)
            for (GameObject* a = o->parent(); a; a = a == &self ? nullptr : a->parent())
                if (auto it = indexOf.find(a); it != indexOf.end()) {
                    parent = it->second;
                    break;
                }
        parents_.push_back(parent);
        // Whatever pose the object holds at this moment becomes its rest pose, so the figure
        // should be standing at rest when binding happens.
        rest_.push_back({o->transform().localPosition(), o->transform().localRotation()});
    }
    for (const ClipRef& clip : clips) {
        std::vector<int> map;
        for (const AnimationTrack& t : clip->tracks) {
            GameObject* o = find(t.target);
            auto it = o ? indexOf.find(o) : indexOf.end();
            // A track without an object still gets an entry, -1, so the map stays parallel to the
            // clip's tracks.
            map.push_back(it == indexOf.end() ? -1 : it->second);
        }
        trackTargets_[clip.get()] = std::move(map);
    }
    for (const auto& layer : controller_->layers()) {
        std::vector<float> mask;
        // A target is in the mask when it or an ancestor, up to this object, bears a root's name.
        // With the root "Chest", LeftHand climbs to Chest and gets 1, while Hips gets 0. A layer
        // without roots stores an empty mask, which keeps masks_ indexed by layer.
        if (!layer.maskRoots.empty()) {
            mask.assign(order.size(), 0.0f);
            for (size_t i = 0; i < order.size(); ++i)
                for (GameObject* a = order[i]; a; a = a == &self ? nullptr : a->parent())
                    if (std::find(layer.maskRoots.begin(), layer.maskRoots.end(), a->name()) != layer.maskRoots.end()) {
                        mask[i] = 1;
                        break;
                    }
        }
        masks_.push_back(std::move(mask));
    }
    // The transforms hold the rest pose now, so the first evaluate() writes just the targets that
    // differ from it.
    written_ = rest_;
    blended_ = rest_;
}

// Hands out a reusable scratch pose. Growing buffers_ moves the inner vectors but not their
// elements, so spans handed out earlier in the same evaluate() stay valid.
PoseSpan PoseAnimator::buffer(size_t index) {
    while (buffers_.size() <= index) buffers_.emplace_back();
    buffers_[index].resize(rest_.size());
    return buffers_[index];
}

// Binding waits until here, so the rig's children may be created after setController(). Resetting
// the machine must come before stepping it, and stepping before evaluate(), which reads the new
// playheads and weights.
void PoseAnimator::advance(float seconds, std::vector<StateMachine::Notice>& notices) {
    if (!controller_) return;
    if (!bound_) bind();
    if (!machine_.started()) machine_.reset(*controller_);
    // Notices from fades made by hand go ahead of those this frame produces.
    for (auto& n : pendingByHand_) notices.push_back(std::move(n));
    pendingByHand_.clear();
    machine_.advance(*controller_, seconds, parameters_, notices);
    evaluate();
}

// Layer 0 collects its samples directly as the base. Each higher layer is first blended into one
// pose of its own, then laid over the base with its weight and mask.
void PoseAnimator::evaluate() {
    if (!controller_ || !bound_ || rest_.empty()) return;
    const auto& layers = controller_->layers();
    const auto& playback = machine_.layers();
    size_t used = 0;
    baseLayers_.clear();
    overrides_.clear();
    for (size_t l = 0; l < layers.size() && l < playback.size(); ++l) {
        std::vector<BlendLayer>& into = l == 0 ? baseLayers_ : scratchLayers_;
        if (l > 0) scratchLayers_.clear();
        float total = 0;
        for (const StateMachine::Instance& inst : playback[l].instances) {
            if (inst.weight <= 0) continue;
            const AnimatorController::State& state = layers[l].states[static_cast<size_t>(inst.state)];
            // Skipped without adding to total, so a higher layer fading towards an empty state
            // lets the layers below show through.
            if (state.empty()) continue;
            StateMachine::motionWeights(state, parameters_, motionWeights_);
            for (size_t m = 0; m < state.motions.size(); ++m) {
                // A state at 0.6 in a fade, with a motion at 0.5 in its blend, contributes 0.3.
                float w = inst.weight * motionWeights_[m];
                const ClipRef& clip = state.motions[m].clip;
                if (w <= 1e-4f || !clip) continue;
                // Each sample needs a buffer of its own, because the blend list keeps the span
                // until its job runs.
                PoseSpan out = buffer(used++);
                SamplingJob{clip.get(), StateMachine::clipTime(*clip, inst.phase), trackTargets(*clip), rest_, out}
                    .run();
                into.push_back({out, w, {}});
                total += w;
            }
        }
        if (l == 0 || total <= 0) continue;
        // Scales the layer's samples to sum to 1; the share lost to empty states returns in the
        // override's weight. Half way through a fade to an empty state, total is 0.5: a lone clip
        // goes from 0.5 to 1, and a layer weight of 0.8 becomes 0.8 * 0.5 = 0.4.
        for (BlendLayer& b : scratchLayers_) b.weight /= total;
        PoseSpan layerPose = buffer(used++);
        BlendingJob{scratchLayers_, {}, rest_, layerPose}.run();
        overrides_.push_back({layerPose, playback[l].weight * std::min(1.0f, total), masks_[l]});
    }
    BlendingJob{baseLayers_, overrides_, rest_, blended_}.run();
    for (size_t j = 0; j < blended_.size(); ++j) {
        // Compares with what was last written here, not with the transform, so a pose set by other
        // code stays until the animated value changes.
        if (blended_[j] == written_[j]) continue;
        written_[j] = blended_[j];
        // The raw pointer may be followed only while its Ref has not expired, so this check must
        // come first.
        if (targets_[j].expired()) continue;
        if (GameObject* o = targetObjects_[j]; !o->isDestroyed())
            o->transform().setLocalPose(blended_[j].translation, blended_[j].rotation);
    }
}

// Restarts the states and drops waiting notices, but leaves parameters_ alone so values set
// earlier survive.
void PoseAnimator::onShown() {
    if (controller_) machine_.reset(*controller_);
    pendingByHand_.clear();
    registered_ = true;
    // Hiding clears registered_ but not inRegistry_, so showing the object again does not add it a
    // second time.
    if (!inRegistry_ && engineRunning()) {
        inRegistry_ = true;
        animation().add(*this);
    }
}

void PoseAnimator::onHidden() { registered_ = false; }
void PoseAnimator::onDestroyed() { registered_ = false; }

// Walks the clips' events directly and needs neither binding nor a started machine. Events that
// call no operation are passed over.
void PoseAnimator::visitBindings(const std::function<void(const OpBinding&)>& visit) const {
    if (!controller_) return;
    GameObject& self = gameObject();
    for (const ClipRef& clip : controller_->clips())
        for (const AnimationEvent& e : clip->events) {
            if (!e.callsOperation()) continue;
            // Resolved as the animation pass resolves it when the event fires; a
            // path with nothing there reads as a binding whose target is gone.
            GameObject* target = e.targetPath.empty() ? &self : self.findPath(e.targetPath);
            visit(OpBinding{target ? target->ref() : Ref<GameObject>{}, e.className, e.opName, e.arg});
        }
}

}  // namespace engine
