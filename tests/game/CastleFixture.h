#pragma once
// The castle as a level sees it: the real gameplay scene running a story level,
// with its colliders in the physics world and its navigation mesh built, and
// words for what a fighter could do there: stand at a point, walk between two
// points on the navigation mesh, climb a ladder.
#include <optional>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "content/gameplay/LevelLayout.h"
#include "content/world/WorldParts.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace testsupport {

class CastleFixture : public LevelFixture {
protected:
    using Vec3 = engine::Vec3;

    // Into a level, its first frame run: the castle is in the world and its mesh built.
    void EnterCastle(int level = 0) {
        StartWith(9);
        EnterLevel(level);
        Frames(2);
        ASSERT_TRUE(engine::navigation().ready()) << "the castle's navigation mesh";
        engine::physics().syncTransforms();
    }

    engine::QueryFilter Solid() const {
        engine::QueryFilter f;
        f.mask = engine::layerBit(engine::physics().layers().index("Environment"));
        return f;
    }
    // The ground under a point, looked for from a metre above it.
    std::optional<float> GroundUnder(Vec3 p, float below = 1.5f) {
        auto hit = engine::physics().raycast(p + Vec3{0, 1, 0}, {0, -1, 0}, 1 + below, Solid());
        if (!hit) return std::nullopt;
        return hit->point.y;
    }
    // A fighter (radius 0.35 m, 1.8 m tall) standing at p touches no wall.
    bool Clear(Vec3 feet) {
        return engine::physics().capsulePenetrations(feet + Vec3{0, 0.95f, 0}, 0.35f, 1.8f, Solid()).empty();
    }
    std::string Why(Vec3 p) {
        return "at " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
    }

    // A walk on the navigation mesh that gets there.
    bool Walks(Vec3 from, Vec3 to) {
        auto path = engine::navigation().findPath(from, to);
        if (!path || !path->complete || path->corners.empty()) return false;
        Vec3 end = path->corners.back();
        return std::hypot(end.x - to.x, end.z - to.z) < 0.6f && std::fabs(end.y - to.y) < 0.5f;
    }

    struct LadderHop {
        std::string name;
        Vec3 foot;  // where a climber stands to climb it
        Vec3 top;   // where the climber steps off onto the walkway
        float height = 0;
    };
    std::vector<LadderHop> Ladders() {
        std::vector<LadderHop> out;
        for (engine::GameObject* o : Engine().scenes().findWithTag(content::world::kLadderTag)) {
            if (!o->activeInHierarchy()) continue;
            auto* c = o->getComponent<engine::Collider>();
            auto* box = c ? std::get_if<engine::BoxShape>(&c->shape) : nullptr;
            if (!box) continue;
            const engine::Transform& t = o->transform();
            const float h = c->center.y + box->size.y / 2;
            out.push_back({o->name(), t.worldPosition() + t.forward() * 0.6f,
                           t.worldPosition() + Vec3{0, h, 0} - t.forward() * 0.8f, h});
        }
        return out;
    }
    // Whether a fighter at `from` can get to `to`: walking, and up any ladders on the way.
    bool Reaches(Vec3 from, Vec3 to) {
        std::vector<Vec3> places{from};
        std::vector<LadderHop> ladders = Ladders();
        std::vector<bool> climbed(ladders.size(), false);
        for (size_t i = 0; i < places.size(); ++i) {
            if (Walks(places[i], to)) return true;
            for (size_t l = 0; l < ladders.size(); ++l)
                if (!climbed[l] && Walks(places[i], ladders[l].foot)) {
                    climbed[l] = true;
                    places.push_back(ladders[l].top);
                }
        }
        return false;
    }
};

}  // namespace testsupport
