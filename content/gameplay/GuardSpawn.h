#pragma once
// Where one of a level's guards starts, as the level's file says: a marker
// object at the guard's post, turned the way the guard faces, carrying what
// kind of guard it is, the points it walks between on patrol and, for a guard
// that carries an item, that item's id. Markers draw nothing and do nothing
// themselves: the level's GuardSpawner makes a guard from each as the level's
// content is made, and removes the marker. A guard made from one
//  - is named as the marker is (with its item id in decimal if it carries
//    one), and a carrier's EnemyController holds that id, which is what the
//    level's objectives read when it dies;
//  - stands where the marker is, relative to the level's content (made at the
//    world's origin), facing the marker's forward;
//  - carries an engine::MinimapMarker (MapKind::Guard), disabled when it dies,
//    so the minimap shows the live guards.
// Markers sit under the level content's child "Guards", in file order.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace content {

class GuardSpawn : public engine::Component {
    BK_COMPONENT(GuardSpawn)
public:
    enum class Kind { Guard, Captain, RoyalGuard, King };

    Kind kind = Kind::Guard;
    std::vector<engine::Vec3> patrol;  // world points in walking order; empty: it keeps its post
    int itemId = -1;                   // the item it drops; -1: none

    bool carriesItem() const { return itemId >= 0; }
    // "guard", "captain", "royalguard", "king": as the level files write them.
    static std::string_view KindName(Kind kind);
};

}  // namespace content
