#pragma once
// A preference store that lives only in memory, for unit tests. save() counts
// how often it was called so tests can check that an action saved.
#include "engine/store/ValueMapStore.h"

namespace engine {

class MemoryStore : public ValueMapStore {
public:
    bool save() override;

    int saveCount() const { return saves_; }
    // The values as they were at the last save (what a restart would see).
    const Map& savedValues() const { return saved_; }

private:
    Map saved_;
    int saves_ = 0;
};

}  // namespace engine
