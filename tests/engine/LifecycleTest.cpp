// The order in which the engine calls components, pinned by a recorder.
#include "EngineFixture.h"

#include "engine/core/SingleInstance.h"

using namespace enginetest;
using Strings = std::vector<std::string>;

// The frame that StartScene runs makes only the create and shown calls, so no first or update
// record may appear yet. Root gets both of its calls before A gets either, and b stays silent
// because B is built inactive.
TEST_F(EngineTest, SceneStartCreatesAndShowsParentsBeforeChildrenAndSkipsInactiveOnes) {
    StartScene([](engine::Scene& s) {
        auto& root = s.createRoot("Root");
        root.addComponent<Recorder>("root");
        root.createChild("A").addComponent<Recorder>("a");
        root.createChild("B", false).addComponent<Recorder>("b");
    });
    EXPECT_EQ(calls(), (Strings{"root.create", "root.shown", "a.create", "a.shown"}));
}

TEST_F(EngineTest, FirstUpdateRunsOnceBeforeTheFirstUpdate) {
    StartScene([](engine::Scene& s) { s.createRoot("Root").addComponent<Recorder>("r"); });
    // Drops the create and shown records of the start, so that what remains comes from the two
    // frames below.
    calls().clear();
    Frames(2);
    EXPECT_EQ(calls(), (Strings{"r.first", "r.update", "r.update"}));
}

// Panel is built inactive, so the start records nothing and the list needs no clearing. Showing
// runs from parent to child, hiding from child to parent. The third toggle adds shown calls
// without a create, since both components were created by the first one.
TEST_F(EngineTest, CreateRunsOnceButShownAndHiddenRunAtEveryToggleChildrenHiddenFirst) {
    StartScene([](engine::Scene& s) {
        auto& panel = s.createRoot("Panel", false);
        panel.addComponent<Recorder>("panel");
        panel.createChild("Child").addComponent<Recorder>("child");
    });
    engine::GameObject& panel = *S().findRoot("Panel");
    panel.setActive(true);
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_EQ(calls(), (Strings{"panel.create", "panel.shown", "child.create", "child.shown", "child.hidden",
                                "panel.hidden", "panel.shown", "child.shown"}));
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
    StartScene([](engine::Scene& s) {
        auto& root = s.createRoot("Root");
        root.addComponent<Recorder>("root");
        root.createChild("Child").addComponent<Recorder>("child");
    });
    engine::GameObject& root = *S().findRoot("Root");
    // The handle watches the object without keeping it alive, so its expiry tells when the object
    // is really gone. The reference `root` must not be used after that frame.
    auto handle = root.ref();
    calls().clear();
    engine::destroy(root);
    EXPECT_FALSE(handle.expired()) << "the object must stay until the frame ends";
    EXPECT_EQ(S().findRoot("Root"), nullptr) << "a destroyed object is no longer found";
    Frames(1);
    EXPECT_TRUE(handle.expired());
    // Hiding goes through the whole tree before destroying starts, with the child first in both
    // passes. There is no first or update record, although neither component has had its first
    // update yet: an object marked destroyed gets no more updates.
    EXPECT_EQ(calls(), (Strings{"child.hidden", "root.hidden", "child.destroyed", "root.destroyed"}));
}

TEST_F(EngineTest, AComponentAddedToAShownObjectIsCreatedAndShownAtOnce) {
    StartScene([](engine::Scene& s) { s.createRoot("Root"); });
    // The start frame has already shown Root and no frame runs before the check, so both calls
    // must come from inside addComponent.
    S().findRoot("Root")->addComponent<Recorder>("late");
    EXPECT_EQ(calls(), (Strings{"late.create", "late.shown"}));
}

TEST_F(EngineTest, ObjectsKeptAcrossLoadsSurviveAndTheRestIsRebuilt) {
    eng->scenes().registerBuilder(1, "One", [](engine::Scene& s) {
        s.createRoot("Keeper").addComponent<Recorder>("keeper");
        s.createRoot("Local").addComponent<Recorder>("local");
    });
    eng->scenes().registerBuilder(2, "Two", [](engine::Scene& s) { s.createRoot("Other"); });
    eng->scenes().loadScene(1);
    Frames(1);
    // The object has to exist before it can be kept, so this comes after the frame that brings
    // scene 1 in.
    eng->scenes().keepAcrossLoads(*eng->scenes().findPath("Keeper"));
    calls().clear();
    eng->scenes().loadScene(2);
    Frames(1);
    EXPECT_EQ(eng->scenes().activeIndex(), 2);
    EXPECT_NE(eng->scenes().findPath("Keeper"), nullptr);
    EXPECT_EQ(eng->scenes().findPath("Local"), nullptr);
    // The switch comes after the updates of the frame that follows loadScene: both old objects
    // still get their first and update calls, and only then is local hidden and destroyed. The
    // keeper has no hidden or second shown record, so it passes through the switch undisturbed.
    EXPECT_EQ(calls(), (Strings{"keeper.first", "local.first", "keeper.update", "local.update", "local.hidden",
                                "local.destroyed"}));
}

TEST_F(EngineTest, ABackgroundLoadReportsDoneOnlyOnceTheNewSceneRuns) {
    eng->scenes().registerBuilder(0, "Loading", [](engine::Scene& s) { s.createRoot("Spinner"); });
    eng->scenes().registerBuilder(1, "Menu", [](engine::Scene& s) { s.createRoot("Menu"); });
    eng->scenes().loadScene(0);
    Frames(1);
    auto load = eng->scenes().loadSceneAsync(1);
    Frames(1);
    // A plain loadScene switches within one frame, while this load needs two. After the first, the
    // flag and the active index are both unchanged; after the second, both have moved on.
    EXPECT_FALSE(load->done);
    EXPECT_EQ(eng->scenes().activeIndex(), 0) << "the loading scene stays on screen a frame";
    Frames(1);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(eng->scenes().activeIndex(), 1);
}

TEST_F(EngineTest, LookupsFindByPathTagAndName) {
    StartScene([](engine::Scene& s) {
        auto& root = s.createRoot("Canvas");
        root.createChild("Menu").createChild("Play").setTag("Player");
    });
    engine::GameObject* play = eng->scenes().findPath("Canvas/Menu/Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->path(), "Canvas/Menu/Play");
    EXPECT_EQ(eng->scenes().findWithTag("Player"), std::vector<engine::GameObject*>{play});
    EXPECT_EQ(eng->scenes().findWithName("Play"), play);
    EXPECT_EQ(eng->scenes().findPath("Canvas/Nope"), nullptr);
}

TEST_F(EngineTest, PostedCallsRunOnALaterFrameAfterTheirDelayInOrder) {
    std::vector<int> ran;
    // The call with the longer delay is posted first, so the result shows that the delay decides
    // the order, not the posting. After one frame of 0.02 s only the zero delay is due; after
    // three, 0.06 s have passed, which covers 0.05.
    eng->post(0.05f, [&] { ran.push_back(2); });
    eng->post(0, [&] { ran.push_back(1); });
    EXPECT_TRUE(ran.empty()) << "never inside the call that posts";
    Frames(1, 0.02f);
    EXPECT_EQ(ran, std::vector<int>{1});
    Frames(2, 0.02f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// In the background the frames still run (a window minimised, a driver's
// `wait`) but pass no game time: waits, physics and clocks stand still, while
// the real-time answers posted to the main thread still come.
TEST_F(EngineTest, InTheBackgroundNoGameTimePassesButPostedCallsStillRun) {
    StartScene([](engine::Scene&) {});
    bool answered = false;
    eng->post(0.5f, [&] { answered = true; });
    const double before = eng->time().time();
    front->setAppPaused(true);
    // Sixty frames of 1/60 s make one second, past the 0.5 s delay, so the posted call has to
    // count the frames' own time and not the game time, which stands still.
    Frames(60);
    EXPECT_EQ(eng->time().time(), before);
    EXPECT_EQ(eng->time().deltaTime(), 0.0f);
    EXPECT_TRUE(answered);
    front->setAppPaused(false);
    Frames(60);
    // Only the sixty frames after resuming count; the paused second is not made up for. The
    // tolerance takes in the rounding of the summed float steps.
    EXPECT_NEAR(eng->time().time() - before, 1.0, 1e-6);
}

TEST_F(EngineTest, ReleasingInputsLetsGoOfHeldKeysAxesAndWhatWasNotYetTaken) {
    front->keyDown("LB");
    front->setAxis("Vertical", 1);
    Frames(1);
    ASSERT_TRUE(eng->input().getKey("LB"));
    front->keyDown("RB");  // fed, not yet taken
    front->keyTap("Jump");
    front->releaseInputs();
    // The axis reads zero at once, before any frame runs, while the release of the held key is
    // seen in the next frame, as a key up.
    EXPECT_EQ(eng->input().getAxis("Vertical"), 0.0f);
    Frames(1);
    EXPECT_FALSE(eng->input().getKey("LB"));
    EXPECT_TRUE(eng->input().getKeyUp("LB"));
    for (const char* never : {"RB", "Jump"}) {
        EXPECT_FALSE(eng->input().getKeyDown(never)) << never;
        EXPECT_FALSE(eng->input().getKey(never)) << never;
    }
}

namespace {
// The unnamed namespace makes this a different type from the Manager in PerEngineTest.cpp, so the
// two never share a single instance.
class Manager : public engine::Component {
    BK_COMPONENT(Manager)
public:
    int counter = 0;
    bool kept = false;
    void onCreate() override { kept = engine::ClaimSingleInstance(*this); }
};
}  // namespace

TEST_F(EngineTest, ASecondSingleInstanceDestroysItselfAndTheFirstKeepsItsState) {
    eng->scenes().registerBuilder(1, "Menu", [](engine::Scene& s) { s.createRoot("Manager").addComponent<Manager>(); });
    eng->scenes().loadScene(1);
    Frames(1);
    Manager* first = engine::SingleInstance<Manager>();
    ASSERT_NE(first, nullptr);
    // Marks this copy: a new Manager starts at 0, so a 3 after the reload can only come from the
    // first one.
    first->counter = 3;
    eng->scenes().loadScene(1);  // the menu again: it holds another copy
    // The first frame makes the switch to the new scene; the second leaves time for the duplicate,
    // once marked destroyed, to be removed.
    Frames(2);
    EXPECT_EQ(engine::SingleInstance<Manager>(), first);
    EXPECT_EQ(first->counter, 3);
    int copies = 0;
    for (auto& c : eng->liveComponents()) copies += std::string(c->className()) == "Manager";
    EXPECT_EQ(copies, 1);
}

TEST_F(EngineTest, EndingTheAppDestroysEveryObjectWithItsCallbacks) {
    StartScene([](engine::Scene& s) { s.createRoot("Root").addComponent<Recorder>("root"); });
    calls().clear();
    // No frame has run since the start, hence no first or update record. The list of calls is a
    // static outside the engine, so it can still be read once the engine is gone.
    eng.reset();
    EXPECT_EQ(calls(), (Strings{"root.hidden", "root.destroyed"}));
}

TEST_F(EngineTest, AChildMovedToTheRootsKeepsItsWorldPoseAndIsShownOnlyIfItWasNotAlready) {
    StartScene([](engine::Scene& s) {
        auto& holder = s.createRoot("Holder");
        holder.transform().setLocalPosition({5, 0, 0});
        holder.createChild("Shown").addComponent<Recorder>("shown");
        auto& hidden = s.createRoot("HiddenHolder", false).createChild("Waiting");
        hidden.addComponent<Recorder>("waiting");
    });
    engine::GameObject& shown = *S().findPath("Holder/Shown");
    shown.transform().setLocalPosition({1, 2, 3});
    calls().clear();
    shown.moveToRoot();
    EXPECT_EQ(shown.parent(), nullptr);
    EXPECT_EQ(S().findRoot("Shown"), &shown);
    EXPECT_EQ(S().findPath("Holder")->childCount(), 0u);
    // Holder stands at (5, 0, 0) and the child at (1, 2, 3) within it, which gives (6, 2, 3) in
    // the world. That must not change when the parent's offset falls away.
    EXPECT_EQ(shown.transform().worldPosition(), (engine::Vec3{6, 2, 3}));
    EXPECT_TRUE(calls().empty()) << "it was shown and stays so";

    // Waiting is active itself and was hidden only through its parent, so leaving that parent
    // shows it for the first time, inside this call and without a frame.
    S().findPath("HiddenHolder/Waiting")->moveToRoot();
    EXPECT_EQ(calls(), (Strings{"waiting.create", "waiting.shown"}));
    EXPECT_TRUE(S().findRoot("Waiting")->activeInHierarchy());
}
