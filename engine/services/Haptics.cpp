/*
 * Counts each buzz, then hands its clamped length to onBuzz.
 */
#include "engine/services/Haptics.h"

#include <algorithm>

namespace engine {

void Haptics::buzz(int milliseconds) {
    ++buzzes_;
    // A length of 0 becomes 1, and 5000 becomes 1000.
    if (onBuzz) onBuzz(std::clamp(milliseconds, 1, 1000));
}

}  // namespace engine
