// The castle the ten levels are played in, through the real gameplay scene:
// every level's fighter and guards stand on ground, clear of walls, and the
// guards can be reached from the start, over a ladder where they hold a
// walkway; ladders and climbable boxes are built as the fighter kit climbs
// them; nothing is left without ground under it.
#include <gtest/gtest.h>

#include <cmath>

#include "CastleFixture.h"
#include "content/world/CastlePlan.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Vec3;

class Castle : public testsupport::CastleFixture {};

}  // namespace

TEST_F(Castle, EveryLevelsFighterAndGuardsStandOnGroundAndTheGuardsCanBeReachedFromTheStart) {
    EnterCastle();
    const content::LevelLayouts layouts = content::LoadLevelLayouts();
    for (const content::LevelLayout& l : layouts) {
        SCOPED_TRACE(l.file);
        struct Place {
            std::string what;
            Vec3 at;
            bool reached;  // from the start, walking and up ladders (a check point may sit on a climbable roof)
        };
        std::vector<Place> places{{"start", l.start, false}};
        for (const auto& g : l.guards) {
            places.push_back({"guard on line " + std::to_string(g.line), g.position, true});
            for (const Vec3& p : g.patrol) places.push_back({"patrol point on line " + std::to_string(g.line), p, true});
        }
        for (const Vec3& p : l.checkPoints) places.push_back({"check point", p, false});
        for (const Place& p : places) {
            auto ground = GroundUnder(p.at);
            ASSERT_TRUE(ground.has_value()) << p.what << " " << Why(p.at) << ": nothing under it";
            EXPECT_NEAR(*ground, p.at.y, 0.05f) << p.what << " " << Why(p.at) << ": not on the ground";
            EXPECT_TRUE(Clear(p.at)) << p.what << " " << Why(p.at) << ": inside a wall";
            if (p.reached) {
                EXPECT_TRUE(Reaches(l.start, p.at)) << p.what << " " << Why(p.at) << ": out of reach";
            }
        }
        // A patrol is walked without climbing: guards do not climb.
        for (const auto& g : l.guards)
            for (const Vec3& p : g.patrol) EXPECT_TRUE(Walks(g.position, p)) << "patrol on line " << g.line;
    }
}

TEST_F(Castle, GuardsOnAWallWalkwayReachEachOtherAlongItButNotTheGroundBelow) {
    EnterCastle();
    const content::LevelLayouts layouts = content::LoadLevelLayouts();
    for (size_t level : {3u, 7u}) {  // the castle wall; the royal gate wall
        const content::LevelLayout& l = layouts[level];
        SCOPED_TRACE(l.file);
        std::vector<Vec3> onWall;
        for (const auto& g : l.guards)
            if (g.position.y > 5) onWall.push_back(g.position);
        ASSERT_GE(onWall.size(), 4u);
        for (const Vec3& a : onWall) {
            for (const Vec3& b : onWall) EXPECT_TRUE(Walks(a, b)) << Why(a) << " to " << Why(b);
            EXPECT_FALSE(Walks(a, l.start)) << "guards do not climb down to the fighter's start";
        }
    }
}

TEST_F(Castle, LaddersCoverTheWallFaceFromTheGroundToTheWalkwayTheyLeadOnto) {
    EnterCastle();
    const auto ladders = Ladders();
    ASSERT_EQ(ladders.size(), 2u) << "the east wall's and the royal gate wall's";
    for (engine::GameObject* o : Engine().scenes().findWithTag(content::world::kLadderTag)) {
        SCOPED_TRACE(o->name());
        auto* c = o->getComponent<engine::Collider>();
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isTrigger) << "a ladder is a volume, not ground";
        EXPECT_EQ(c->layer, engine::physics().layers().index("Environment"));
        const engine::Transform& t = o->transform();
        EXPECT_NEAR(t.forward().y, 0, 1e-4f);
        EXPECT_NEAR(t.up().y, 1, 1e-4f) << "up is the way up";
        auto box = std::get<engine::BoxShape>(c->shape);
        EXPECT_NEAR(c->center.y - box.size.y / 2, 0, 1e-4f) << "from the ground";
        // Behind the ladder (-z) is the wall, right at its face, all the way up.
        const Vec3 foot = t.worldPosition();
        for (float y : {0.5f, 3.0f, box.size.y - 0.5f}) {
            auto wall = engine::physics().raycast(foot + t.forward() * 1.0f + Vec3{0, y, 0}, -t.forward(), 2.0f, Solid());
            ASSERT_TRUE(wall.has_value()) << "no wall behind the ladder at " << y << " m";
            EXPECT_NEAR(wall->distance, 1.0f, 0.05f) << "the wall's face at the ladder's, at " << y << " m";
        }
        EXPECT_NEAR(*GroundUnder(foot + t.forward() * 0.6f), 0, 0.05f) << "ground where the climber stands";
    }
    for (const auto& l : ladders) {
        SCOPED_TRACE(l.name);
        // Stepping off forward into the wall at the top of the climb is stepping onto the walkway.
        auto walkway = GroundUnder(l.top, 0.5f);
        ASSERT_TRUE(walkway.has_value());
        EXPECT_NEAR(*walkway, l.height, 0.05f) << "the walkway is the top of the climb";
        EXPECT_TRUE(Clear(l.top)) << "room to stand where the climb ends";
        EXPECT_FALSE(Walks(l.foot, l.top)) << "only the ladder goes up there";
    }
}

TEST_F(Castle, ClimbableLedgesAreSolidBoxesAndEachCanBeClimbedFromTheGroundOrAnotherLedge) {
    EnterCastle();
    struct Ledge {
        engine::GameObject* object;
        Vec3 center, half;  // world, unturned extents around it (turned boxes: their bounding box)
        float top;
    };
    std::vector<Ledge> ledges;
    for (engine::GameObject* o : Engine().scenes().findWithTag(content::world::kClimbableTag)) {
        if (!o->activeInHierarchy()) continue;
        SCOPED_TRACE(o->path());
        auto* c = o->getComponent<engine::Collider>();
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->isTrigger);
        EXPECT_EQ(c->layer, engine::physics().layers().index("Environment"));
        auto* box = std::get_if<engine::BoxShape>(&c->shape);
        ASSERT_NE(box, nullptr) << "a climbable ledge is a box";
        const engine::Transform& t = o->transform();
        EXPECT_NEAR(t.up().y, 1, 1e-4f) << "level on top";
        Vec3 half{0, box->size.y / 2, 0};
        for (Vec3 axis : {t.right() * (box->size.x / 2), t.forward() * (box->size.z / 2)})
            half += Vec3{std::fabs(axis.x), 0, std::fabs(axis.z)};
        ledges.push_back({o, t.worldPosition(), half, t.worldPosition().y + half.y});
    }
    ASSERT_GE(ledges.size(), 8u);
    auto touching = [](const Ledge& a, const Ledge& b) {
        return std::fabs(a.center.x - b.center.x) <= a.half.x + b.half.x + 0.05f &&
               std::fabs(a.center.z - b.center.z) <= a.half.z + b.half.z + 0.05f;
    };
    auto climbableFrom = [](float from, float top) { return top - from >= 0.5f && top - from <= 2.2f; };
    // From the ground beside it, or from the top of a touching ledge that can itself be climbed.
    std::vector<bool> reached(ledges.size(), false);
    for (size_t i = 0; i < ledges.size(); ++i) {
        const Ledge& l = ledges[i];
        reached[i] = l.center.y - l.half.y < 0.05f && climbableFrom(0, l.top);
    }
    for (bool more = true; more;) {
        more = false;
        for (size_t i = 0; i < ledges.size(); ++i)
            for (size_t j = 0; j < ledges.size() && !reached[i]; ++j)
                if (reached[j] && i != j && touching(ledges[i], ledges[j]) && climbableFrom(ledges[j].top, ledges[i].top))
                    reached[i] = more = true;
    }
    for (size_t i = 0; i < ledges.size(); ++i) EXPECT_TRUE(reached[i]) << ledges[i].object->path() << " cannot be climbed";
    // The stable's roof, reached over two wooden boxes, is room to stand on.
    engine::GameObject* stable = Find("Environments/Castle/Courtyard/Stable/Body");
    ASSERT_NE(stable, nullptr);
    const Vec3 roof = stable->transform().worldPosition() + Vec3{0, 1.75f, 0};
    EXPECT_NEAR(*GroundUnder(roof), 3.5f, 0.05f);
    EXPECT_TRUE(Clear(roof));
}

TEST_F(Castle, TheWholePlayAreaHasGroundUnderItAndItsWallsAreTooHighToJump) {
    EnterCastle();
    namespace plan = content::world::plan;
    int holes = 0;
    for (float x = plan::kMinX; x <= plan::kMaxX; x += 2)
        for (float z = plan::kMinZ; z <= plan::kMaxZ; z += 2)
            if (!engine::physics().raycast({x, 40, z}, {0, -1, 0}, 41, Solid())) ++holes;
    EXPECT_EQ(holes, 0);
    // The approach is closed: walking from the start never leaves the play area.
    const Vec3 start = content::LoadLevelLayouts()[0].start;
    for (Vec3 away : {Vec3{-70, 0, -95}, Vec3{70, 0, -95}, Vec3{0, 0, -125}, Vec3{70, 0, 0}})
        EXPECT_FALSE(Walks(start, away)) << Why(away);
    // Parapets, the palisade and the cliffs stand above a jump (about 1.1 m).
    for (const char* path : {"OuterWalls/EastParapet", "OuterWalls/SouthParapetWest", "Approach/Palisade/West",
                             "RoyalQuarter/RoyalGateWall/ParapetWestOfLadder"}) {
        engine::GameObject* o = Find(std::string("Environments/Castle/") + path);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_GE(std::get<engine::BoxShape>(o->getComponent<engine::Collider>()->shape).size.y, 1.2f) << path;
    }
}

TEST_F(Castle, StillShapesStayFewEnoughToBatchAndEverySolidOneIsDrawn) {
    EnterCastle();
    int shapes = 0, solids = 0;
    Find("Environments/Castle")->visit([&](engine::GameObject& o) {
        if (auto* mesh = o.getComponent<engine::MeshRenderer>()) {
            ++shapes;
            EXPECT_TRUE(mesh->isStatic) << o.path();
        }
        auto* c = o.getComponent<engine::Collider>();
        if (c && !c->isTrigger) {
            ++solids;
            EXPECT_NE(o.getComponent<engine::MeshRenderer>(), nullptr) << o.path() << ": an invisible wall";
        }
    });
    EXPECT_LE(shapes, 500) << "a few hundred shapes";
    EXPECT_GT(solids, 100);
}
