/*
 * Keeps a short list of spark bursts in the order they were noted. Only burst() prunes it; live()
 * filters a copy by age, so all() can still hold faded ones.
 */
#include "engine/render/Sparks.h"

#include <algorithm>

namespace engine {

float Sparks::Lifetime(Kind kind) {
    switch (kind) {
        case Kind::Hit: return 0.35f;
        case Kind::Block: return 0.3f;
        case Kind::Heavy: return 0.5f;
        case Kind::Parry: return 0.6f;
    }
    return 0.35f;
}

const char* Sparks::NameOf(Kind kind) {
    switch (kind) {
        case Kind::Hit: return "hit";
        case Kind::Block: return "block";
        case Kind::Heavy: return "heavy";
        case Kind::Parry: return "parry";
    }
    return "?";
}

void Sparks::burst(Kind kind, Vec3 position, Vec3 direction, double now) {
    // A near-zero vector has no usable direction to normalize, so the sparks go straight up.
    if (direction.lengthSquared() < 1e-8f) direction = {0, 1, 0};
    // What has faded out makes room first, then the oldest.
    bursts_.erase(std::remove_if(bursts_.begin(), bursts_.end(),
                                 [&](const Burst& b) { return now - b.born > Lifetime(b.kind); }),
                  bursts_.end());
    // Leaves at most seven, so the push below never exceeds kMaxBursts.
    if (bursts_.size() >= kMaxBursts) bursts_.erase(bursts_.begin());
    ++made_;
    // The multiplier is odd, so the low 32 bits differ between successive bursts.
    bursts_.push_back({kind, position, direction.normalized(), now, static_cast<uint32_t>(made_ * 2654435761u)});
}

std::vector<Sparks::Burst> Sparks::live(double now) const {
    std::vector<Burst> out;
    // Skips bursts born after `now` as well as faded ones.
    for (const Burst& b : bursts_)
        if (now >= b.born && now - b.born <= Lifetime(b.kind)) out.push_back(b);
    return out;
}

}  // namespace engine
