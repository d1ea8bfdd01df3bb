#pragma once
// The single-instance pattern of the long-lived managers (sound, ads): the
// first component of its kind claims a static slot and survives scene loads;
// a later copy (the next scene holds one too) destroys its own object.
//
//   void SoundManager::onCreate() {
//       if (!engine::ClaimSingleInstance(*this, soundManager)) return;
//       ...
//   }
#include "engine/core/Current.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
bool ClaimSingleInstance(T& self, Ref<T>& slot) {
    auto existing = slot.lock();
    if (existing && existing.get() != &self && !existing->gameObject().isDestroyed()) {
        destroy(self.gameObject());
        return false;
    }
    slot = refOf(self);
    scenes().keepAcrossLoads(self.gameObject());
    return true;
}

}  // namespace engine
