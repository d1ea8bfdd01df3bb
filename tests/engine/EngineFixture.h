#pragma once
// An engine with an in-memory store and a scene built by the test, plus a
// component that records the lifecycle calls it receives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/store/MemoryStore.h"

namespace enginetest {

inline std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

class Recorder : public engine::Component {
    BK_COMPONENT(Recorder)
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void onCreate() override { calls().push_back(label_ + ".create"); }
    void onShown() override { calls().push_back(label_ + ".shown"); }
    void onFirstUpdate() override { calls().push_back(label_ + ".first"); }
    void onUpdate() override { calls().push_back(label_ + ".update"); }
    void onHidden() override { calls().push_back(label_ + ".hidden"); }
    void onDestroyed() override { calls().push_back(label_ + ".destroyed"); }

private:
    std::string label_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls().clear();
        eng = std::make_unique<engine::Engine>(std::make_unique<engine::MemoryStore>(),
                                               std::make_unique<engine::LoggingLinkOpener>());
        eng->log().setEchoToStderr(false);
        front = std::make_unique<engine::FrontEnd>(*eng);
    }
    void TearDown() override {
        front.reset();
        eng.reset();
    }

    // Registers a builder for scene 1, loads it and runs the frame that starts it.
    void StartScene(std::function<void(engine::Scene&)> build) {
        eng->scenes().registerBuilder(1, "Test", std::move(build));
        eng->scenes().loadScene(1);
        front->runFrame(0);
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) front->runFrame(dt);
    }
    engine::Scene& S() { return *eng->scenes().active(); }

    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::FrontEnd> front;  // what the desktop or headless runner would do
};

}  // namespace enginetest
