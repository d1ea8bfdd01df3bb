/*
 * Saving copies the current values, so later writes leave the snapshot unchanged.
 */
#include "engine/store/MemoryStore.h"

namespace engine {

bool MemoryStore::save() {
    saved_ = values();
    ++saves_;
    return true;
}

}  // namespace engine
