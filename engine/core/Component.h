#pragma once
// Components: the behaviour attached to a game object.
//
// Lifecycle, as the engine calls it (each callback has a default that does nothing):
// - onCreate     once, the first time the object is active in the hierarchy
//                (parents before children; on an object, components in the
//                order they were added)
// - onShown      each time the object becomes active in the hierarchy, right
//                after onCreate the first time (parents before children)
// - onFirstUpdate once, before the component's first onUpdate
// - onUpdate     every frame while active and enabled
// - onPhysicsStep every fixed physics step (scaled time) while active and enabled
// - onHidden     each time the object stops being active in the hierarchy
//                (children before parents); its routines have been stopped
// - onDestroyed  once, at the end of the frame in which the object was destroyed
//                (children before parents), only if onCreate ran
// - onTriggerEnter / onCollisionEnter  a touch with another object began;
//   onTriggerExit / onCollisionExit  it ended. Delivered on the main thread
//   after the physics step that found them, once per touch, never to or about
//   a destroyed object (engine/physics/PhysicsWorld.h has the rules)
// - onAppPause   the app went into the background (true) or came back (false)
//
// Disabling a component (setEnabled(false)) stops onUpdate and onPhysicsStep
// only; the object's other callbacks still run.
//
// Within a frame the engine walks the live components as they were when the
// frame began (Engine.h): the list is gathered again only after the hierarchy
// changed. So a callback may show, hide, create, move or destroy anything at
// any time: a component shown mid-frame gets its first update next frame; one
// hidden or destroyed mid-frame gets no further update or step this frame
// (isLive() is read before each call). isLive() is a kept flag (GameObject.h),
// true to the hierarchy even while a subtree is being shown.
//
// A component that holds operation bindings (a button's clicks, a slider's
// changes, an animator's key-frame events, a character's death event) shows
// them through visitBindings, so that a check can resolve every binding of a
// scene without running any.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;
struct OpBinding;

// Gives a component its class name, the one buttons, the driver and the
// operation registry use: `BK_COMPONENT(HeaderMenuController)`.
#define BK_COMPONENT(Name)                                       \
public:                                                          \
    static constexpr const char* kClassName = #Name;             \
    const char* className() const override { return kClassName; } \
                                                                 \
private:

class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component();
    virtual const char* className() const = 0;

    GameObject& gameObject() const { return *owner_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // True while the object is active in the hierarchy and not destroyed.
    bool isLive() const;

    virtual void onCreate() {}
    virtual void onShown() {}
    virtual void onFirstUpdate() {}
    virtual void onUpdate() {}
    virtual void onPhysicsStep() {}
    virtual void onHidden() {}
    virtual void onDestroyed() {}
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onCollisionEnter(GameObject& /*other*/) {}
    virtual void onCollisionExit(GameObject& /*other*/) {}
    virtual void onAppPause(bool /*paused*/) {}

    virtual void visitBindings(const std::function<void(const OpBinding&)>& /*visit*/) const {}

    // Starts a routine on this component. On a hidden object the routine is
    // refused with a log line, as it would be stopped at once anyway.
    void startRoutine(Routine routine);
    void stopAllRoutines();
    size_t runningRoutines() const;

    // The per-frame callbacks a class of component has: the engine's frame
    // walks only the components whose class overrides each one (somewhere
    // between it and Component), so the hundreds of components that only draw
    // or hold data cost nothing a frame. Worked out where the component is
    // added (GameObject::addComponent), from its static type.
    enum Phase : uint8_t { kFirstUpdate = 1, kUpdate = 2, kPhysicsStep = 4, kEveryPhase = 7 };
    template <class T>
    static constexpr uint8_t phasesOf() {
        // `&T::onUpdate` names the member where lookup from T finds it: still
        // Component's exactly when no class on the way declares its own.
        auto overrides = [](bool inherited, Phase p) { return inherited ? 0 : static_cast<int>(p); };
        return static_cast<uint8_t>(
            overrides(std::is_same_v<decltype(&T::onFirstUpdate), void (Component::*)()>, kFirstUpdate) |
            overrides(std::is_same_v<decltype(&T::onUpdate), void (Component::*)()>, kUpdate) |
            overrides(std::is_same_v<decltype(&T::onPhysicsStep), void (Component::*)()>, kPhysicsStep));
    }
    uint8_t phases() const { return phases_; }
    // Moves on each time a component has its first routine started, so the
    // frame's routine pass knows to look at it.
    static uint64_t routineOwnersVersion() { return routineOwners_; }

private:
    friend class GameObject;
    friend class Engine;
    struct RoutineSlot {
        Routine::Handle handle;
        bool running = false;    // inside resume(): cannot be destroyed right now
        bool cancelled = false;  // destroy at the next safe point
    };
    void stepRoutines();         // resume those whose wait is over
    void reapRoutines();         // destroy finished or cancelled ones that are not running
    void resumeSlot(size_t index);

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool destroyedCalled_ = false;
    bool hadRoutine_ = false;  // a routine was started on it once: the frame's routine pass looks at it
    uint8_t phases_ = kEveryPhase;
    std::vector<RoutineSlot> routines_;
    static inline uint64_t routineOwners_ = 0;
};

// A checkable handle to a component or object: lock() gives null once it is gone.
template <class T>
using Ref = std::weak_ptr<T>;

template <class T>
Ref<T> refOf(T& component) {
    return std::static_pointer_cast<T>(component.shared_from_this());
}

}  // namespace engine
