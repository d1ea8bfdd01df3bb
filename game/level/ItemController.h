#pragma once
// An item a guard dropped (a key, a document). The fighter picks it up by
// touching it: its first child shows, the level's objectives count it, its
// "Activate" animation plays, and 2 seconds later it is gone. Only the first
// touch by the fighter (tag "Player") counts; every touch is logged.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class ItemController : public engine::Component {
    BK_COMPONENT(ItemController)
public:
    static constexpr float kRemoveAfterSeconds = 2.0f;

    int itemID = 0;  // template data: index in the level's items
    bool isItemCollected = false;

    void onCollisionEnter(engine::GameObject& other) override;

private:
    engine::Routine RemoveAfterPickUp();
};
