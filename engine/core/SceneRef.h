#pragma once
// A reference that scene content sets on a component (a text to write to, a
// button to hide). It does not keep its target alive and reads as null once the
// target is gone, so a stale reference is caught instead of followed.
#include <memory>

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
class SceneRef {
public:
    SceneRef() = default;
    SceneRef(T& target) : ref_(refOfTarget(target)) {}  // NOLINT: set from the scene
    SceneRef& operator=(T& target) {
        ref_ = refOfTarget(target);
        return *this;
    }

    T* get() const { return ref_.lock().get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return !ref_.expired(); }

private:
    static std::weak_ptr<T> refOfTarget(T& t) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return std::static_pointer_cast<T>(t.shared_from_this());
        } else {
            return t.weak_from_this();
        }
    }
    std::weak_ptr<T> ref_;
};

// An object reference: SceneRef<GameObject>.
using ObjectRef = SceneRef<GameObject>;

}  // namespace engine
