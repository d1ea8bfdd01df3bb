#pragma once
// The single-instance pattern of the long-lived managers (sound, ads): the
// first component of its kind in a run claims its slot and survives scene
// loads; a later copy (the next scene holds one too) destroys its own object.
// The slot is the running engine's (GameServices.h), so a new engine starts
// with none and finds nothing of an ended run.
//
//   void SoundManager::onCreate() {
//       if (!engine::ClaimSingleInstance(*this)) return;
//       ...
//   }
//   SoundManager* SoundManager::Instance() { return engine::SingleInstance<SoundManager>(); }
#include "engine/core/Current.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/GameServices.h"

namespace engine {

template <class T>
struct SingleInstanceSlot {
    Ref<T> instance;
};

template <class T>
bool ClaimSingleInstance(T& self) {
    Ref<T>& slot = gameServices().get<SingleInstanceSlot<T>>().instance;
    auto existing = slot.lock();
    if (existing && existing.get() != &self && !existing->gameObject().isDestroyed()) {
        destroy(self.gameObject());
        return false;
    }
    slot = refOf(self);
    scenes().keepAcrossLoads(self.gameObject());
    return true;
}

// The running engine's instance of T; null when none claimed it (or no engine runs).
template <class T>
T* SingleInstance() {
    auto* slot = engineRunning() ? gameServices().find<SingleInstanceSlot<T>>() : nullptr;
    return slot ? slot->instance.lock().get() : nullptr;
}

}  // namespace engine
