#pragma once
// An item a guard dropped (a key, a document). The fighter picks it up by
// touching it: its first child shows, the level's objectives (handed to it as
// they drop it) count it, its "Activate" animation plays, and 2 seconds later
// it is gone. Only the first touch by the fighter (the Fighter side's
// character) counts; every touch is logged.
//
// An item's body is a solid collider on the "Item" physics layer, which only
// the fighter's layer meets: the fighter bumps into it (the touch), guards
// walk through it, and it blocks no one's sight.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"

class GamePlayController;

namespace engine {
class CollisionLayers;
}

class ItemController : public engine::Component {
    BK_COMPONENT(ItemController)
public:
    static constexpr float kRemoveAfterSeconds = 2.0f;
    static constexpr const char* kLayer = "Item";

    // Makes the item layer meet the fighter's layer alone (after the fight's layers exist).
    static void DefineLayer(engine::CollisionLayers& layers);

    int itemID = 0;  // template data: index in the level's items
    bool isItemCollected = false;
    engine::SceneRef<GamePlayController> mObjectives;  // the objectives that dropped it

    void onCollisionEnter(engine::GameObject& other) override;

private:
    engine::Routine RemoveAfterPickUp();
};
