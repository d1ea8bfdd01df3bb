#pragma once
// A story level's objectives, on the level's content: guards killed against
// the level's requirement and, in levels with items, every item picked up. The
// level completes on whichever comes last: the kill that reaches the required
// number, or the pick-up of the last outstanding item. The check is made on
// every kill and every pick-up (the HUD keeps the level's one result).
//
// Items are dropped by the guards that carry them: the guard's object name is
// the item id, an index into `items`. An item falls 2 or 3 m east and 2 or 3 m
// north of the guard, 0.25 m above its feet; where a wall stands in the way
// it stops short of the wall, and it is always put on walkable ground, so the
// fighter can reach it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/core/Template.h"

class HUD;

namespace engine {
class Operations;
}

class GamePlayController : public engine::Component {
    BK_COMPONENT(GamePlayController)
public:
    // Level data.
    bool isItemExistInLevel = false;
    std::vector<engine::TemplateRef> items;  // index = item id
    // Play.
    engine::SceneRef<HUD> mHUDController;  // found by the "PlayerUI" tag when play starts
    int enemyDiedCounter = 0;
    std::vector<bool> collectItemStatus;   // one flag per item, true once picked up

    void EnemyDied();
    void DropItem(engine::GameObject& pEnemy);
    void PickItem(int itemID);

    int RequiredKills() const;  // this level's entry of Enemy_Death_Required_Counter
    int CollectedItems() const;

    void onFirstUpdate() override;

    static void RegisterOperations(engine::Operations& ops);

private:
    bool AnyItemOutstanding() const;
    void StartLevelComplete();
};
