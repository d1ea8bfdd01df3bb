// The minimap in a story level, as the driver prints it: following the fighter
// it was given, with the level's check points and a dropped item on it, and
// without what has gone.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "content/gameplay/GameplayParts.h"
#include "engine/core/Scene.h"
#include "engine/ui/Minimap.h"

namespace {

class LevelMinimap : public testsupport::LevelFixture {};

}  // namespace

TEST_F(LevelMinimap, TheMapFollowsItsFighterOverTheCastleWithTheLevelsMarks) {
    StartWith(0);
    EnterLevel(0);
    Frames(1);
    auto* map = Get<engine::Minimap>("HUD/MiniMapPanel/MiniMap");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Query("minimap").substr(0, 13), "target none; ") << "until the scene set-up gives it the fighter";
    // The scene set-up gives it the fighter, standing on the level's start point.
    engine::GameObject& fighter = Engine().scenes().active()->createRoot("Fighter");
    fighter.transform().setLocalPose(Find("PlayerPositions/Level1")->transform().localPosition(), {});
    map->target = fighter;
    // The approach's south edge stops the view; the gate's check point is ahead.
    EXPECT_EQ(Query("minimap"),
              "target Fighter; view (0, -80) 60 m; checkpoint CheckPoint (0, -84); fighter Fighter (0, -95) facing 0");

    // A dropped item shows; a taken check point goes.
    auto* objectives = Objectives();
    ASSERT_NE(objectives, nullptr);
    objectives->items.push_back(content::MakeItemTemplate(content::LevelItem::LockupKey));
    engine::GameObject& guard = Engine().scenes().active()->createRoot("0");
    guard.transform().setLocalPosition({0, 0, -90});
    objectives->DropItem(guard);
    engine::destroy(*Find(Objectives()->gameObject().name() + "/CheckPoints/CheckPoint"));
    fighter.transform().setLocalEulerAngles({0, -90, 0});
    Frames(1);
    const std::string shown = Query("minimap");
    EXPECT_EQ(shown.find("checkpoint"), std::string::npos) << shown;
    EXPECT_NE(shown.find("; item LockupKey(Clone) ("), std::string::npos) << shown;
    EXPECT_NE(shown.find("fighter Fighter (0, -95) facing -90"), std::string::npos) << shown;
    EXPECT_EQ(Query("camera"), "MainCamera");
}
