#pragma once
// A story level's objectives, on the level's content: what the level asks for
// (its items, if any), the guards' deaths and the pick-ups, which it reports to
// the level's session (LevelSession.h), where they are counted against the
// level's requirement and the level completes.
//
// Items are dropped by the guards that carry them: the guard's EnemyController
// holds the item id (`itemId`), an index into `items`. An item falls 2 or 3 m
// east and 2 or 3 m north of the guard, 0.25 m above its feet; where a wall
// stands in the way it stops short of the wall, and it is always put on
// walkable ground, so the fighter can reach it. The item is made under the
// objectives' object and is handed them, to report its pick-up.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/core/Template.h"

class LevelSession;

namespace engine {
class Operations;
}

class GamePlayController : public engine::Component {
    BK_COMPONENT(GamePlayController)
public:
    // Level data.
    bool isItemExistInLevel = false;
    std::vector<engine::TemplateRef> items;  // index = item id
    // Handed by the level's loader as the content is made.
    engine::SceneRef<LevelSession> mLevelSession;

    void EnemyDied();
    void DropItem(engine::GameObject& pEnemy);
    void PickItem(int itemID);

    void onFirstUpdate() override;

    static void RegisterOperations(engine::Operations& ops);
};
