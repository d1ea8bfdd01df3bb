#pragma once
// A test fixture that runs the real game: the real scenes built by the content
// builders, the real SQLite profile in a temporary folder, the driver for
// commands. Each test gets a fresh profile; Restart() is a new run of the app on
// the same profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/GameApp.h"
#include "app/driver/Driver.h"
#include "engine/store/SqliteStore.h"
#include "support/DriverLines.h"
#include "support/TempDir.h"

namespace testsupport {

class GameFixture : public ::testing::Test {
protected:
    using PresetValue = std::variant<int, float, std::string>;

    void SetUp() override {
        options.profile = (dir_ / "profile.db").string();
        options.headless = true;
    }
    void TearDown() override {
        driver_.reset();
        app_.reset();
    }

    // Fighter 0 with every stat at 100 and the last (best) sword, katana, shuriken
    // and shield, bought and upgraded in full.
    static std::vector<std::pair<std::string, PresetValue>> BestFighterProfile() {
        return {{"PLAYER_SELECTED", 0},
                {"PLAYER_STATES_VALUES0", std::string("100,100,100,100")},
                {"UNLOCK_SIMPLE_SWORD4", 1},
                {"SIMPLE_SWORD_SELECTED", 4},
                {"SIMPLE_SWORD_STATES_VALUES4", std::string("100,100")},
                {"UNLOCK_KATANA_SWORD3", 1},
                {"KATANA_SWORD_SELECTED", 3},
                {"KATANA_SWORD_STATES_VALUES3", std::string("100,100")},
                {"UNLOCK_SHURIKEN2", 1},
                {"SHURIKEN_SELECTED", 2},
                {"SHURIKEN_STATES_VALUES2", std::string("100,100")},
                {"UNLOCK_SHIELD1", 1},
                {"SHIELD_SELECTED", 1},
                {"SHIELD_STATES_VALUES1", std::string("100")}};
    }

    // Writes values into the profile before the game starts (as an earlier run would have).
    void Preset(const std::vector<std::pair<std::string, PresetValue>>& values) {
        engine::SqliteStore store(options.profile);
        for (auto& [k, v] : values) {
            if (auto* i = std::get_if<int>(&v)) store.setInt(k, *i);
            else if (auto* f = std::get_if<float>(&v)) store.setFloat(k, *f);
            else store.setString(k, std::get<std::string>(v));
        }
        ASSERT_TRUE(store.save());
    }

    // Starts a run and plays frames until the main menu is up.
    void StartGame() {
        driver_.reset();
        app_.reset();
        app_ = std::make_unique<app::GameApp>(options, std::make_unique<engine::LoggingLinkOpener>());
        app_->start();
        driver_ = std::make_unique<app::Driver>(
            *app_, out_, [this] { app_->frame(app::GameApp::kHeadlessFrameSeconds); },
            app::GameApp::kHeadlessFrameSeconds);
        for (int i = 0; i < 10 && Engine().scenes().activeIndex() != 1; ++i) Frames(1);
        ASSERT_EQ(Engine().scenes().activeIndex(), 1) << "the main menu did not come up";
    }
    // A new run of the app on the same profile file.
    void Restart() { StartGame(); }

    // A run on a scene the test builds itself instead of the main menu; the
    // scene's first frame has run when it returns. `beforeBuild` runs once the
    // app exists (to set the game state the scene is built with).
    void StartOnScene(int buildIndex, const std::string& name, engine::SceneManager::Builder build,
                      const std::function<void()>& beforeBuild = {}) {
        driver_.reset();
        app_.reset();
        out_.str("");
        app_ = std::make_unique<app::GameApp>(options, std::make_unique<engine::LoggingLinkOpener>());
        app_->engine().log().setEchoToStderr(false);
        if (beforeBuild) beforeBuild();
        app_->engine().scenes().registerBuilder(buildIndex, name, std::move(build));
        app_->engine().scenes().loadScene(buildIndex);
        app_->frame(0);
        driver_ = std::make_unique<app::Driver>(
            *app_, out_, [this] { app_->frame(app::GameApp::kHeadlessFrameSeconds); },
            app::GameApp::kHeadlessFrameSeconds);
        Frames(1);
    }
    // One frame of any length (a slow machine's).
    void FrameOf(float seconds) { app_->frame(seconds); }

    engine::Engine& Engine() { return app_->engine(); }
    // The run itself, for what plays it as the front-ends do (the campaign's hands).
    app::GameApp& App() { return *app_; }
    // What a front-end does to the engine (the window's focus, the sound held).
    engine::FrontEnd& Front() { return app_->frontEnd(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->frame(app::GameApp::kHeadlessFrameSeconds);
    }
    // One frame of any length (a stall, a slow machine).
    void Frame(float seconds) { app_->frame(seconds); }
    void Wait(float seconds) { Run("wait " + std::to_string(seconds)); }

    // Runs driver lines; fails the test on the first line that fails.
    void Run(const std::string& lines) { RunDriverLines(*driver_, lines); }
    // Runs one driver line and returns whether it succeeded (for refusals).
    bool TryRun(const std::string& line, std::string* error = nullptr) {
        std::string e;
        bool ok = driver_->runLine(line, e);
        if (error) *error = e;
        return ok;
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
    app::Driver& Driver() { return *driver_; }

    app::AppOptions options;

private:
    TempDir dir_;
    std::unique_ptr<app::GameApp> app_;
    std::unique_ptr<app::Driver> driver_;
    std::ostringstream out_;
};

}  // namespace testsupport
