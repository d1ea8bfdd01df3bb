#pragma once
// The game's one random source. Seeded (--seed N) so a run can be repeated.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void reseed(uint64_t seed) { gen_.seed(seed); }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max].
    float rangeFloat(float min, float max);

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
