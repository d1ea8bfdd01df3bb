#include "game/level/GamePlayController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "game/audio/SoundManager.h"
#include "game/level/EnemyController.h"
#include "game/level/ItemController.h"
#include "game/level/LevelSession.h"

namespace {
constexpr float kDropLift = 0.25f;       // metres above the guard's feet
constexpr float kClearOfWalls = 0.6f;    // metres an item keeps from a wall it would have gone into
constexpr float kOnTheWay = 1.2f;        // metres: how far the walkable ground may be from the drop

// Where a dropped item lies: the point the drop rule names, unless a wall
// stands between the guard and it (the guard fell by a wall or a parapet), in
// which case it stops short of the wall; then put on the walkable ground
// nearest to it, so the fighter can always walk into it. The drop keeps its
// height above the guard's feet.
engine::Vec3 ReachableDropPoint(const engine::Vec3& guardFeet, const engine::Vec3& wanted) {
    engine::Vec3 at = wanted;
    engine::Vec3 across{wanted.x - guardFeet.x, 0, wanted.z - guardFeet.z};
    const float length = across.length();
    const int world = engine::physics().layers().index("Environment");
    if (length > 1e-4f && world >= 0) {
        const engine::Vec3 way = across / length;
        engine::QueryFilter walls;
        walls.mask = engine::layerBit(world);
        const engine::Vec3 chest = guardFeet + engine::Vec3{0, 1.0f, 0};
        if (auto hit = engine::physics().raycast(chest, way, length + kClearOfWalls, walls)) {
            const float keep = std::max(0.0f, hit->distance - kClearOfWalls);
            at = guardFeet + way * keep;
            at.y = wanted.y;
        }
    }
    if (auto ground = engine::navigation().nearestPoint(at, kOnTheWay)) {
        at.x = ground->x;
        at.z = ground->z;
        if (std::abs(ground->y - (at.y - kDropLift)) > 0.5f) at.y = ground->y + kDropLift;
    }
    return at;
}

}  // namespace

void GamePlayController::onFirstUpdate() {
    LevelSession* level = mLevelSession.get();
    if (!level) {
        engine::log("GamePlayController: no LevelSession was handed over; this level cannot complete");
        return;
    }
    level->ObjectivesStarted(isItemExistInLevel, items.size());
}

void GamePlayController::EnemyDied() {
    if (LevelSession* level = mLevelSession.get()) level->EnemyDied();
}

void GamePlayController::DropItem(engine::GameObject& pEnemy) {
    PlayGameSound(Sound::ItemDrop);
    const auto* hooks = pEnemy.getComponent<EnemyController>();
    const int k = hooks ? hooks->itemId : -1;
    if (k < 0 || k >= static_cast<int>(items.size()) || !items[static_cast<size_t>(k)]) {
        engine::log("GamePlayController.DropItem: the guard " + pEnemy.path() +
                    " carries no item of this level (0 to " + std::to_string(items.size()) +
                    " exclusive); nothing dropped");
        return;
    }
    auto& random = engine::random();
    const int a = random.range(2, 4);
    const int b = random.range(2, 4);
    // The guard's position in its own parent, used as a world position.
    const engine::Vec3 at = pEnemy.transform().localPosition();
    const engine::Vec3 wanted{at.x + static_cast<float>(a), at.y + kDropLift, at.z + static_cast<float>(b)};
    engine::GameObject& item =
        items[static_cast<size_t>(k)]->instantiate(gameObject(), ReachableDropPoint(at, wanted), engine::Quat::identity());
    if (auto* pickUp = item.getComponent<ItemController>()) pickUp->mObjectives = *this;
}

void GamePlayController::PickItem(int itemID) {
    PlayGameSound(Sound::ItemCollect);
    LevelSession* level = mLevelSession.get();
    if (level && !level->PickItem(itemID))
        engine::log("GamePlayController.PickItem: item " + std::to_string(itemID) + " is not one of this level's " +
                    std::to_string(level->collectItemStatus.size()) + " items; nothing counted");
}

void GamePlayController::RegisterOperations(engine::Operations& ops) {
    ops.add<&GamePlayController::EnemyDied>("EnemyDied");
    ops.add<&GamePlayController::PickItem>("PickItem");
}
