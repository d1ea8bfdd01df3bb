#pragma once
// A fight in the small arena of FightArena.h, in the real game app (its
// operations, its fight layers, the real SQLite profile in a temporary
// folder). The driver plays it: `move`, `tap RB`,
// `print kit.Fighters/Fighter0.health`.
#include <cmath>
#include <string>
#include <vector>

#include "kit/ai/AIController.h"
#include "kit/character/ThirdPersonController.h"
#include "tests/support/FightArena.h"
#include "tests/support/GameFixture.h"

namespace testsupport {

class FightFixture : public GameFixture {
protected:
    static constexpr int kArenaScene = 7;
    using Wall = ArenaWall;
    using GuardPlan = ArenaGuard;
    using Plan = ArenaPlan;

    // Starts the app on the arena; its first frame has run when it returns.
    void StartArena(const Plan& plan) {
        plan_ = plan;
        StartOnScene(kArenaScene, "Arena", [this](engine::Scene& s) { BuildArena(s, plan_); }, plan_.beforeStart);
    }

    void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60 - 1e-4f))); }

    std::string FighterPath() const { return "Fighters/Fighter" + std::to_string(plan_.fighter); }
    kit::ThirdPersonController& Fighter() { return *Get<kit::ThirdPersonController>(FighterPath()); }
    // The guards in the order the plan made them.
    std::vector<kit::AIController*> Guards() {
        std::vector<kit::AIController*> out;
        if (engine::GameObject* g = Find("Guards"))
            for (auto& c : g->children())
                if (!c->isDestroyed())
                    if (auto* ai = c->getComponent<kit::AIController>()) out.push_back(ai);
        return out;
    }

    // The move stick that walks the fighter towards a point, through the camera's heading.
    std::string StickTowards(const engine::Vec3& point) {
        engine::Vec3 to = point - Fighter().position();
        to.y = 0;
        if (to.lengthSquared() < 1e-6f) return "move 0 0";
        to = to.normalized();
        engine::Vec3 forward = Fighter().CameraForward();
        engine::Vec3 right = engine::cross({0, 1, 0}, forward);
        return "move " + app::FormatFloat(engine::dot(to, right)) + " " + app::FormatFloat(engine::dot(to, forward));
    }

    // Plays the fighter as a player would until the guard falls or time runs
    // out: walks up to it and swings whenever it is in reach. Returns whether it fell.
    bool FightUntilDown(kit::AIController& guard, float maxSeconds) {
        auto ref = engine::refOf<engine::Component>(guard);
        for (float t = 0; t < maxSeconds; t += 0.1f) {
            if (ref.expired() || guard.isDead) break;
            engine::Vec3 to = guard.position() - Fighter().position();
            to.y = 0;
            if (to.length() > 1.5f) Run(StickTowards(guard.position()));
            else Run("move 0 0\ntap RB");
            Seconds(0.1f);
        }
        Run("move 0 0");
        return ref.expired() || guard.isDead;
    }

private:
    Plan plan_;
};

}  // namespace testsupport
