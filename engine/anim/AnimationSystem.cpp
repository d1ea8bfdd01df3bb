/*
 * Advances the registered animators and then tells listeners what happened, in two separate
 * passes. The first pass only collects notices, so every pose is written before any listener code
 * runs. Each delivery holds its animator weakly and its controller strongly, and is checked again
 * just before it goes out, because an earlier listener may have changed the scene.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/PoseAnimator.h"
#include "engine/core/Current.h"

namespace engine {

// The animator must already be owned by a shared_ptr. Nothing here looks for duplicates: an
// animator added twice would advance twice a frame.
void AnimationSystem::add(PoseAnimator& animator) {
    animators_.push_back(std::static_pointer_cast<PoseAnimator>(animator.shared_from_this()));
}

void AnimationSystem::update(float seconds, float unscaledSeconds) {
    // Those hidden or gone since the last frame leave the table first.
    std::erase_if(animators_, [](const std::weak_ptr<PoseAnimator>& w) {
        auto a = w.lock();
        if (a && a->registered_) return false;
        if (a) a->inRegistry_ = false;
        return true;
    });
    std::vector<Delivery> deliveries;
    // The list is held locally while listeners run, so the loop below does not walk a member that
    // their code could reach.
    deliveries.swap(deliveries_);
    deliveries.clear();
    for (const auto& w : animators_) {
        auto a = w.lock();
        if (!a || !a->isLive() || !a->enabled() || !a->controller()) continue;
        notices_.clear();
        a->advance(a->unscaledTime ? unscaledSeconds : seconds, notices_);
        for (auto& n : notices_) deliveries.push_back({a, a->controller(), std::move(n)});
    }
    for (const Delivery& d : deliveries) deliver(d);
    deliveries.clear();
    deliveries_.swap(deliveries);  // keeps the capacity for the next frame
}

void AnimationSystem::deliver(const Delivery& d) {
    auto a = d.animator.lock();
    if (!a || !a->isLive()) return;
    GameObject& o = a->gameObject();
    // Indices in the notice are looked up in the controller that was playing when it was made, not
    // in whatever the animator plays now.
    const auto& layer = d.controller->layers()[static_cast<size_t>(d.notice.layer)];
    const std::string& state = layer.states[static_cast<size_t>(d.notice.state)].name;
    // A copy: a listener may add components.
    std::vector<std::shared_ptr<Component>> components = o.components();
    if (d.notice.kind == StateMachine::Notice::Kind::StateChanged) {
        const std::string& from = layer.states[static_cast<size_t>(d.notice.fromState)].name;
        for (auto& c : components)
            if (auto* l = dynamic_cast<AnimationEventListener*>(c.get()); l && c->isLive())
                l->onAnimationStateChanged(d.notice.layer, from, state);
        return;
    }
    const AnimationEvent& e = d.notice.clip->events[d.notice.eventIndex];
    AnimationEventInfo info{e.name, e.arg, d.notice.clip->name, state, d.notice.layer};
    for (auto& c : components)
        if (auto* l = dynamic_cast<AnimationEventListener*>(c.get()); l && c->isLive()) l->onAnimationEvent(info);
    // Listeners have just run and may have destroyed the object, so this is checked again before
    // the operation is looked up and called.
    if (!e.callsOperation() || o.isDestroyed()) return;
    GameObject* target = e.targetPath.empty() ? &o : o.findPath(e.targetPath);
    if (!target) {
        log("animation event " + e.name + " on " + o.path() + ": no object " + e.targetPath + " below it");
        return;
    }
    invoke(OpBinding{target->ref(), e.className, e.opName, e.arg});
}

}  // namespace engine
