#include "engine/services/Random.h"

#include <algorithm>

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(gen_);
}

float Random::rangeFloat(float min, float max) {
    if (!(max > min)) return min;
    std::uniform_real_distribution<float> dist(min, max);
    // The float distribution can round up to max itself, which the range allows.
    return std::min(dist(gen_), max);
}

}  // namespace engine
