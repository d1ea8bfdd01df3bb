// The frame's list of live components is kept from frame to frame and taken
// again only when the hierarchy changed; the active-in-hierarchy flag is kept
// too. Both must read exactly as the hierarchy is, whatever a callback does.
#include "EngineFixture.h"

using namespace enginetest;
using Strings = std::vector<std::string>;

namespace {

// Runs a chosen action in its onUpdate, once.
class Actor : public engine::Component {
    BK_COMPONENT(Actor)
public:
    explicit Actor(std::function<void()> act) : act_(std::move(act)) {}
    void onUpdate() override {
        if (auto a = std::move(act_)) a();
        act_ = nullptr;
    }

private:
    std::function<void()> act_;
};

// Records what it sees of another object's flag when it is shown.
class Watcher : public engine::Component {
    BK_COMPONENT(Watcher)
public:
    explicit Watcher(std::string path) : path_(std::move(path)) {}
    void onShown() override {
        engine::GameObject* o = engine::scenes().findPath(path_);
        calls().push_back(path_ + (o && o->activeInHierarchy() ? " active" : " inactive"));
    }

private:
    std::string path_;
};

}  // namespace

TEST_F(EngineTest, WhatACallbackShowsUpdatesFromTheNextFrameAndWhatItHidesStopsAtOnce) {
    StartScene([](engine::Scene& s) {
        auto& root = s.createRoot("Root");
        root.createChild("Later", false).addComponent<Recorder>("later");
        root.createChild("Hidden").addComponent<Recorder>("hidden");
        root.addComponent<Actor>([] {
            engine::scenes().findPath("Root/Later")->setActive(true);
            engine::scenes().findPath("Root/Hidden")->setActive(false);
        });
    });
    calls().clear();
    // The actor is on the parent, so it acts before the children's updates.
    Frames(1);
    EXPECT_EQ(calls(), (Strings{"hidden.first", "later.create", "later.shown", "hidden.hidden"}));
    calls().clear();
    Frames(1);
    EXPECT_EQ(calls(), (Strings{"later.first", "later.update"}));
}

TEST_F(EngineTest, TheListFollowsEveryKindOfChangeBetweenFrames) {
    StartScene([](engine::Scene& s) {
        auto& root = s.createRoot("Root");
        root.createChild("A").addComponent<Recorder>("a");
        root.createChild("Shelf", false);
    });
    Frames(1);
    engine::GameObject& root = *S().findRoot("Root");
    engine::GameObject& a = *S().findPath("Root/A");
    struct Step {
        const char* what;
        std::function<void()> change;
        Strings frame;
    };
    const std::vector<Step> steps = {
        // First updates run in a pass of their own, before the updates.
        {"a steady frame", [] {}, {"a.update"}},
        {"a component added", [&] { a.addComponent<Recorder>("a2"); }, {"a2.first", "a.update", "a2.update"}},
        {"a child made", [&] { a.createChild("C").addComponent<Recorder>("c"); },
         {"c.first", "a.update", "a2.update", "c.update"}},
        {"moved under a hidden parent", [&] { a.setParent(*S().findPath("Root/Shelf")); }, {}},
        {"the parent shown", [&] { S().findPath("Root/Shelf")->setActive(true); }, {"a.update", "a2.update", "c.update"}},
        {"a parent marked destroyed", [&] { engine::destroy(*S().findPath("Root/Shelf")); }, {}},
        {"a new root", [&] { S().createRoot("Second").addComponent<Recorder>("second"); },
         {"second.first", "second.update"}},
        {"the new root hidden", [&] { S().findRoot("Second")->setActive(false); }, {}},
    };
    (void)root;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        calls().clear();
        Frames(1);
        Strings updates;
        for (const std::string& c : calls())
            if (c.find(".update") != std::string::npos || c.find(".first") != std::string::npos) updates.push_back(c);
        EXPECT_EQ(updates, step.frame);
    }
}

TEST_F(EngineTest, ACallbackReadsTheActiveFlagTrueToTheHierarchyEvenMidWayThroughShowingIt) {
    StartScene([](engine::Scene& s) {
        auto& panel = s.createRoot("Panel", false);
        // The parent is shown before its children: they are already active in the hierarchy.
        panel.addComponent<Watcher>("Panel/Inner/Leaf");
        panel.createChild("Inner").createChild("Leaf");
        panel.createChild("Off", false);
        panel.addComponent<Watcher>("Panel/Off");
    });
    engine::GameObject& panel = *S().findRoot("Panel");
    EXPECT_FALSE(S().findPath("Panel/Inner/Leaf")->activeInHierarchy());
    panel.setActive(true);
    EXPECT_EQ(calls(), (Strings{"Panel/Inner/Leaf active", "Panel/Off inactive"}));
    EXPECT_TRUE(S().findPath("Panel/Inner/Leaf")->activeInHierarchy());
    // A root moved under a hidden object, and back into a scene.
    engine::GameObject& loose = S().createRoot("Loose");
    loose.createChild("Kid");
    S().findPath("Panel/Off")->adoptChild(loose.shared_from_this());
    EXPECT_FALSE(S().findPath("Panel/Off/Loose/Kid")->activeInHierarchy());
    S().findPath("Panel/Off")->setActive(true);
    EXPECT_TRUE(S().findPath("Panel/Off/Loose/Kid")->activeInHierarchy());
    panel.setActive(false);
    EXPECT_FALSE(S().findPath("Panel/Off/Loose/Kid")->activeInHierarchy());
}
