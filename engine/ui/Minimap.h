#pragma once
// The minimap: a map of the level seen from above in a UI element, following a
// target object (the fighter). The window draws it inside the element's
// rectangle; headless runs read the same marks (the driver's `print minimap`).
//
// - North up: the world's +x is the map's right, the world's +z its top.
// - It shows a square of the world `viewMetres` across, centred on the target
//   and moved inward to stay inside `worldArea` (an area narrower than the
//   square centres it on that axis). Without a live target it shows the middle
//   of the area.
// - What it shows: the target as the fighter's arrow, and every live, enabled
//   MinimapMarker of the running scenes (guards, dropped items, check points).
//   marks() lists them as drawn this frame, in draw order (check points, items,
//   guards, then the arrow on top), each at its place on the map as a fraction
//   of the element's rectangle (0,0 bottom-left .. 1,1 top-right). Marks outside
//   the square are left out.
// - The window draws, in that rectangle: the ground under view() (a top-down
//   picture of the level's still shapes in the view's square), then each mark: a
//   dot of its colour, the arrow turned by headingDegrees.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/MinimapMarker.h"

namespace engine {

// A part of the world's ground plane: x from minX to maxX, z from minZ to maxZ (metres).
struct GroundArea {
    float minX = -50, minZ = -50, maxX = 50, maxZ = 50;
};

// The square the map shows now, and where a world point falls on it.
struct MapView {
    Vec2 center;        // world x, z
    float metres = 60;  // across, both ways
    Vec2 toMap(const Vec3& world) const {
        return {(world.x - center.x) / metres + 0.5f, (world.z - center.y) / metres + 0.5f};
    }
};

struct MinimapMark {
    MapKind kind = MapKind::Guard;
    Vec3 world;                 // the object's world position
    Vec2 map;                   // 0..1 across the element's rectangle
    float headingDegrees = 0;   // the arrow: 0 points up (world +z), 90 right (+x); clockwise
    Color color;
    std::string name;           // the object's name, for the driver and tests
};

class Minimap : public Component {
    BK_COMPONENT(Minimap)
public:
    ObjectRef target;      // what the map follows
    GroundArea worldArea;  // the whole level's ground
    float viewMetres = 60;
    Color fighterColor = MinimapMarker::DefaultColor(MapKind::Fighter);

    MapView view() const;
    std::vector<MinimapMark> marks() const;

private:
    // The objects that carry a marker, shown, in hierarchy order: which ones
    // they are changes only with the hierarchy (GameObject::hierarchyVersion),
    // so they are looked for again only then; where they are, each time.
    mutable std::vector<const GameObject*> marked_;
    mutable uint64_t markedAt_ = 0;
    mutable bool markedValid_ = false;
};

}  // namespace engine
