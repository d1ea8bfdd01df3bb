// The minimap follows its target over the level's area and lists what the
// window draws: check points, items and guards where they are, the fighter's
// arrow on top, turned the way the fighter faces.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Minimap.h"

namespace {

using engine::MapKind;
using engine::Vec3;

class MinimapTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartScene([&](engine::Scene& s) {
            engine::GameObject& hud = s.createRoot("HUD");
            map_ = &hud.createChild("MiniMap").addComponent<engine::Minimap>();
            map_->worldArea = {-100, -100, 100, 100};
            map_->viewMetres = 40;
            fighter_ = &s.createRoot("Fighter");
            engine::GameObject& level = s.createRoot("Level");
            Mark(level, "Guard1", {10, 0, 5}, MapKind::Guard);
            Mark(level, "0", {-4, 0, 0}, MapKind::Item);
            Mark(level, "CheckPoint", {0, 0, -10}, MapKind::CheckPoint);
            Mark(level, "FarGuard", {60, 0, 0}, MapKind::Guard);
        });
        map_->target = *fighter_;
    }
    static engine::GameObject& Mark(engine::GameObject& parent, const std::string& name, Vec3 at, MapKind kind) {
        engine::GameObject& o = parent.createChild(name);
        o.transform().setLocalPosition(at);
        o.addComponent<engine::MinimapMarker>(kind);
        return o;
    }
    engine::GameObject* Find(const std::string& path) { return eng->scenes().findPath(path); }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (auto& m : map_->marks()) out.push_back(m.name);
        return out;
    }
    engine::Minimap* map_ = nullptr;
    engine::GameObject* fighter_ = nullptr;
};

TEST_F(MinimapTest, MarksLieWhereTheirThingsAreAroundTheFighterWithTheArrowDrawnLast) {
    auto marks = map_->marks();
    ASSERT_EQ(Names(), (std::vector<std::string>{"CheckPoint", "0", "Guard1", "Fighter"}))
        << "draw order, and the guard 60 m away is off the 40 m map";
    EXPECT_FLOAT_EQ(marks[2].map.x, 0.5f + 10.0f / 40);  // east is right
    EXPECT_FLOAT_EQ(marks[2].map.y, 0.5f + 5.0f / 40);   // north is up
    EXPECT_EQ(marks[2].color, engine::MinimapMarker::DefaultColor(MapKind::Guard));
    EXPECT_EQ(marks[3].kind, MapKind::Fighter);
    EXPECT_FLOAT_EQ(marks[3].map.x, 0.5f);
    EXPECT_FLOAT_EQ(marks[3].map.y, 0.5f);
    EXPECT_NEAR(marks[3].headingDegrees, 0, 1e-3);

    // The map moves with the fighter; the arrow turns as it turns (clockwise from north).
    fighter_->transform().setLocalPosition({45, 0, 0});
    fighter_->transform().setLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(Names(), (std::vector<std::string>{"FarGuard", "Fighter"}));
    EXPECT_NEAR(map_->marks().back().headingDegrees, 90, 1e-3);
}

TEST_F(MinimapTest, HiddenDestroyedAndDisabledThingsAreOffTheMap) {
    Find("Level/Guard1")->getComponent<engine::MinimapMarker>()->setEnabled(false);
    Find("Level/0")->setActive(false);
    engine::destroy(*Find("Level/CheckPoint"));
    EXPECT_EQ(Names(), std::vector<std::string>{"Fighter"});
    Find("Level/0")->setActive(true);
    Frames(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"0", "Fighter"}));
}

TEST_F(MinimapTest, TheViewStaysInsideTheLevelAndCentresWithoutATarget) {
    struct Case {
        Vec3 fighter;
        float x, z;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, 0},
        {{95, 0, -99}, 80, -80},   // a corner: the view stops at the area's edges
        {{-30, 4, 50}, -30, 50},   // height does not matter
    };
    for (const Case& c : cases) {
        fighter_->transform().setLocalPosition(c.fighter);
        engine::MapView v = map_->view();
        EXPECT_FLOAT_EQ(v.center.x, c.x);
        EXPECT_FLOAT_EQ(v.center.y, c.z);
    }
    // In a corner the arrow is off centre, still where the fighter is.
    fighter_->transform().setLocalPosition({95, 0, -99});
    engine::MinimapMark arrow = map_->marks().back();
    EXPECT_FLOAT_EQ(arrow.map.x, 0.5f + 15.0f / 40);
    EXPECT_FLOAT_EQ(arrow.map.y, 0.5f - 19.0f / 40);

    // An area narrower than the view is centred on that axis.
    map_->worldArea = {-10, -100, 10, 100};
    EXPECT_FLOAT_EQ(map_->view().center.x, 0);
    fighter_->setActive(false);
    EXPECT_FLOAT_EQ(map_->view().center.y, 0) << "no live target: the middle of the area";
    EXPECT_EQ(Names(), (std::vector<std::string>{"CheckPoint", "0", "Guard1"}));
}

}  // namespace
