#pragma once
// Puts its object on the minimap: a guard, a dropped item or a check point.
// The minimap (engine/ui/Minimap.h) shows every marker whose object is live
// (active in the hierarchy, not destroyed) and whose component is enabled, at
// the object's world position. Disable the marker to take a thing off the map
// while its object stays (a guard that has fallen).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// What a mark on the map is, in the order the map draws them (later on top).
// Fighter is the minimap's own target, drawn as an arrow; markers are the rest.
enum class MapKind { CheckPoint, Item, Guard, Fighter };

class MinimapMarker : public Component {
    BK_COMPONENT(MinimapMarker)
public:
    MinimapMarker() = default;
    explicit MinimapMarker(MapKind k) : kind(k), color(DefaultColor(k)) {}

    MapKind kind = MapKind::Guard;
    Color color = DefaultColor(MapKind::Guard);

    // Light blue check points, yellow items, red guards; the fighter is white.
    static constexpr Color DefaultColor(MapKind k) {
        switch (k) {
            case MapKind::CheckPoint: return {0.35f, 0.85f, 0.95f, 1};
            case MapKind::Item: return {1.0f, 0.86f, 0.2f, 1};
            case MapKind::Guard: return {0.92f, 0.2f, 0.16f, 1};
            case MapKind::Fighter: break;
        }
        return {1, 1, 1, 1};
    }
};

}  // namespace engine
