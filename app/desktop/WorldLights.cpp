/*
 * Chooses the lights nearest to the eye and scales each one's colour by its intensity, a distance
 * fade and a flicker. The result is ordered nearest first and depends only on the arguments.
 */
#include "app/desktop/WorldLights.h"

#include <algorithm>
#include <cmath>

namespace app::desktop {

namespace {
// World units over which a torch fades as it leaves the nearest few.
constexpr float kFadeMetres = 4.0f;

float PhaseOf(const engine::Vec3& p) {
    // From where it stands: the same torch flickers the same way in every run.
    float h = std::sin(p.x * 12.9898f + p.y * 78.233f + p.z * 37.719f) * 43758.5453f;
    // Keeps the fraction and stretches it to a full turn, from 0 up to 2 pi.
    return (h - std::floor(h)) * 6.2831853f;
}
}  // namespace

float Flicker(float amount, double seconds, float phase) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == 0) return 1;
    double t = seconds;
    // The weights add up to 1, so the wave stays within -1 and 1; an amount of 0.3 gives a
    // brightness from 0.7 to 1.
    double wave = 0.5 * std::sin(t * 9.1 + phase) + 0.3 * std::sin(t * 23.7 + phase * 2.3) +
                  0.2 * std::sin(t * 41.3 + phase * 0.7);
    return 1.0f - amount * static_cast<float>(0.5 + 0.5 * wave);
}

std::vector<ShadedLight> PickLights(const std::vector<LightItem>& lights, const engine::Vec3& eye, int count,
                                    double seconds) {
    std::vector<ShadedLight> out;
    if (count <= 0 || lights.empty()) return out;
    std::vector<std::pair<float, const LightItem*>> byDistance;
    byDistance.reserve(lights.size());
    for (const LightItem& l : lights)
        if (l.range > 0 && l.intensity > 0) byDistance.push_back({distance(l.position, eye), &l});
    std::sort(byDistance.begin(), byDistance.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t taken = std::min(byDistance.size(), static_cast<size_t>(count));
    // With no light left out, the huge distance keeps every fade at 1.
    float firstLeftOut = taken < byDistance.size() ? byDistance[taken].first : 1e30f;
    for (size_t i = 0; i < taken; ++i) {
        const LightItem& l = *byDistance[i].second;
        // With the first one left out at 12, a light at 10 gets (12 - 10) / 4 = 0.5.
        float fade = std::clamp((firstLeftOut - byDistance[i].first) / kFadeMetres, 0.0f, 1.0f);
        float k = l.intensity * fade * Flicker(l.flicker, seconds, PhaseOf(l.position));
        out.push_back({l.position, l.range, {l.color.r * k, l.color.g * k, l.color.b * k}});
    }
    return out;
}

}  // namespace app::desktop
