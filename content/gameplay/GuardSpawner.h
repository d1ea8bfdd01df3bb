#pragma once
// Makes a level's guards from its spawn markers (GuardSpawn.h), on the level
// content's "Guards" object: when the content is created, each marker under
// it becomes a kit guard of its kind (content/fighters/GuardTemplates.h),
// standing at the marker's post and facing its way, named as the marker is,
// walking the marker's patrol, and counted by the level's objectives (the
// GamePlayController above it): its death calls EnemyDied, and a carrier's
// (its EnemyController holds the marker's item id) drops its item. The marker
// is then removed.
//
// Guards are made under "Guards", which sits at the level content's origin
// (the world's), so a guard's local position is its world position: what an
// item's drop reads.
#include "engine/core/Component.h"

namespace content {

class GuardSpawner : public engine::Component {
    BK_COMPONENT(GuardSpawner)
public:
    void onCreate() override;
    int guardsMade() const { return made_; }

private:
    int made_ = 0;
};

}  // namespace content
