#pragma once
// Bursts of sparks where blows land: plain render state, like Flash. The kit
// notes a burst when a blow reaches a character (kit/character/BlowEffects.h);
// a front-end draws each live burst as a spray of glowing streaks flying out
// from its point along its direction and falling, fading over the kind's
// lifetime; the game plays the kind's sound as it appears; the driver prints
// them (`print sparks`). Times are game seconds, so a slow-motion finish
// holds a burst on screen.
//
// Kinds, weakest to strongest: Hit (a blow that got through), Block (it met a
// block: fewer, cooler sparks), Heavy (a strong blow or the last one), Parry
// (a blow turned aside at the last moment: the brightest and widest).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Sparks : public Component {
    BK_COMPONENT(Sparks)
public:
    enum class Kind { Hit, Block, Heavy, Parry };
    static constexpr size_t kMaxBursts = 8;  // the oldest goes first

    struct Burst {
        Kind kind = Kind::Hit;
        Vec3 position;   // world: where the blow landed
        Vec3 direction;  // world, unit: the way the sparks fly (back toward the blow's source)
        double born = 0; // game seconds
        uint32_t seed = 0;
    };

    // A new burst at game time `now`.
    void burst(Kind kind, Vec3 position, Vec3 direction, double now);
    // The bursts still showing at `now`, oldest first.
    std::vector<Burst> live(double now) const;
    const std::vector<Burst>& all() const { return bursts_; }
    // Every burst ever noted here (what sounds and tests count).
    uint64_t made() const { return made_; }

    static float Lifetime(Kind kind);      // game seconds
    static const char* NameOf(Kind kind);  // "hit", "block", "heavy", "parry"

private:
    std::vector<Burst> bursts_;
    uint64_t made_ = 0;
};

}  // namespace engine
