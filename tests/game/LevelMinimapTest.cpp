// The minimap in a story level, as the driver prints it: following the fighter
// the scene set-up gave it, with the level's guards, check points and a
// dropped item on it, and without what has gone.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "content/gameplay/GameplayParts.h"
#include "engine/core/Scene.h"
#include "engine/ui/Minimap.h"
#include "game/level/EnemyController.h"

namespace {

class LevelMinimap : public testsupport::LevelFixture {};

}  // namespace

TEST_F(LevelMinimap, TheMapFollowsItsFighterOverTheCastleWithTheLevelsMarks) {
    StartWith(0);
    EnterLevel(0);
    Frames(1);
    auto* map = Get<engine::Minimap>("HUD/MiniMapPanel/MiniMap");
    ASSERT_NE(map, nullptr);
    // The scene set-up gave it the fighter, standing on the level's start point;
    // the gate's guards stand ahead of it and the approach's south edge stops the view.
    ASSERT_NE(Hud().mPlayer.get(), nullptr);
    engine::GameObject& fighter = *Hud().mPlayer.get();
    const std::string name = fighter.name();
    EXPECT_EQ(map->target.get(), &fighter);
    EXPECT_EQ(Query("minimap"), "target " + name +
                                    "; view (0, -80) 60 m; checkpoint CheckPoint (0, -84); guard Guard1 (-2.5, -66); "
                                    "guard Guard2 (2.5, -66); guard Guard3 (-9, -76); guard Guard4 (-13, -77.5); "
                                    "fighter " + name + " (0, -95) facing 0");

    // A dropped item shows; a taken check point goes.
    auto* objectives = Objectives();
    ASSERT_NE(objectives, nullptr);
    objectives->items.push_back(content::MakeItemTemplate(content::LevelItem::LockupKey));
    engine::GameObject& guard = Engine().scenes().active()->createRoot("0");
    guard.addComponent<EnemyController>().itemId = 0;
    guard.transform().setLocalPosition({0, 0, -90});
    objectives->DropItem(guard);
    engine::destroy(*Find(Objectives()->gameObject().name() + "/CheckPoints/CheckPoint"));
    Frames(1);
    const std::string shown = Query("minimap");
    EXPECT_EQ(shown.find("checkpoint"), std::string::npos) << shown;
    EXPECT_NE(shown.find("; item LockupKey(Clone) ("), std::string::npos) << shown;
    EXPECT_NE(shown.find("fighter " + name + " (0, -95) facing 0"), std::string::npos) << shown;
    EXPECT_EQ(Query("camera"), "MainCamera");
}
