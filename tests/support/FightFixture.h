#pragma once
// A fight in the small arena of FightArena.h, in the real game app (its
// operations, its fight layers, the real SQLite profile in a temporary
// folder). The driver plays it: `move`, `tap RB`,
// `print kit.Fighters/Fighter0.health`.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/GameApp.h"
#include "app/driver/Driver.h"
#include "content/fighters/GuardTemplates.h"
#include "engine/store/SqliteStore.h"
#include "kit/ai/AIController.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/core/KitLayers.h"
#include "tests/support/FightArena.h"

namespace testsupport {

class FightFixture : public ::testing::Test {
protected:
    using PresetValue = std::variant<int, float, std::string>;
    static constexpr int kArenaScene = 7;

    using Wall = ArenaWall;
    using GuardPlan = ArenaGuard;
    using Plan = ArenaPlan;

    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("bladekeep-fight-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        options.profile = (dir_ / "profile.db").string();
        options.headless = true;
    }
    void TearDown() override {
        driver_.reset();
        app_.reset();
        std::filesystem::remove_all(dir_);
    }

    void Preset(const std::vector<std::pair<std::string, PresetValue>>& values) {
        engine::SqliteStore store(options.profile);
        for (auto& [k, v] : values) {
            if (auto* i = std::get_if<int>(&v)) store.setInt(k, *i);
            else if (auto* f = std::get_if<float>(&v)) store.setFloat(k, *f);
            else store.setString(k, std::get<std::string>(v));
        }
        ASSERT_TRUE(store.save());
    }

    // Starts the app on the arena; the first frame has run when it returns.
    void StartArena(const Plan& plan) {
        driver_.reset();
        app_.reset();
        plan_ = plan;
        out_.str("");
        app_ = std::make_unique<app::GameApp>(options, std::make_unique<engine::LoggingLinkOpener>());
        app_->engine().log().setEchoToStderr(false);
        if (plan_.beforeStart) plan_.beforeStart();
        app_->engine().scenes().registerBuilder(kArenaScene, "Arena", [this](engine::Scene& s) { Build(s); });
        app_->engine().scenes().loadScene(kArenaScene);
        app_->frame(0);
        driver_ = std::make_unique<app::Driver>(
            *app_, out_, [this] { app_->frame(app::GameApp::kHeadlessFrameSeconds); },
            app::GameApp::kHeadlessFrameSeconds);
        Frames(1);
    }

    engine::Engine& Engine() { return app_->engine(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->frame(app::GameApp::kHeadlessFrameSeconds);
    }
    // One frame of any length (a slow machine's), physics stepping through it.
    void FrameOf(float seconds) { app_->frame(seconds); }
    void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60 - 1e-4f))); }
    void Run(const std::string& lines) {
        std::istringstream in(lines);
        std::string line;
        while (std::getline(in, line)) {
            std::string error;
            ASSERT_TRUE(driver_->runLine(line, error)) << line << ": " << error;
        }
    }
    std::string Query(const std::string& what) {
        std::string error;
        auto v = driver_->query(what, error);
        EXPECT_TRUE(v.has_value()) << what << ": " << error;
        return v.value_or("");
    }
    engine::GameObject* Find(const std::string& path) { return Engine().scenes().findPath(path); }
    template <class T>
    T* Get(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    bool Logged(const std::string& line) { return Engine().log().contains(line); }
    std::string DriverOutput() const { return out_.str(); }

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

    app::AppOptions options;

private:
    void Build(engine::Scene& scene) { BuildArena(scene, plan_); }

    static int& counter() {
        static int n = 0;
        return n;
    }
    Plan plan_;
    std::filesystem::path dir_;
    std::unique_ptr<app::GameApp> app_;
    std::unique_ptr<app::Driver> driver_;
    std::ostringstream out_;
};

}  // namespace testsupport
