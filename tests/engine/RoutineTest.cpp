// Timed routines: waits in game time, and the three ways a routine ends early.
#include "EngineFixture.h"

#include "engine/core/Routine.h"

using namespace enginetest;

namespace {
// Leaves a trace of how far a routine got: stage changes between waits, and finished is set after
// the one timed wait.
class Waiter : public engine::Component {
    BK_COMPONENT(Waiter)
public:
    int stage = 0;
    bool finished = false;
    engine::Routine WaitThenMark(float seconds) {
        stage = 1;
        co_await engine::WaitSeconds{seconds};
        stage = 2;
        finished = true;
    }
    // Has no end of its own, so it goes away only when something stops it. The count goes up once
    // at the start and once for each frame it is resumed.
    engine::Routine EveryFrame() {
        while (true) {
            ++stage;
            co_await engine::NextFrame{};
        }
    }
    engine::Routine StopsItself() {
        co_await engine::NextFrame{};
        stopAllRoutines();
        stage = 99;  // runs: a routine goes on until its next wait
        co_await engine::NextFrame{};
        stage = -1;  // never runs
    }
};

class RoutineTest : public EngineTest {
protected:
    Waiter& MakeWaiter() {
        StartScene([](engine::Scene& s) { s.createRoot("W").addComponent<Waiter>(); });
        return *S().findRoot("W")->getComponent<Waiter>();
    }
};
}  // namespace

TEST_F(RoutineTest, AWaitFollowsTheTimeScale) {
    Waiter& w = MakeWaiter();
    eng->time().setTimeScale(0.5f);
    w.startRoutine(w.WaitThenMark(1.0f));
    // At half speed one game second takes two real seconds, 120 frames at 60 a second, so the wait
    // must end on the 120th frame and not on the 119th.
    Frames(119);  // 119/60 s real = 0.99 s game
    EXPECT_FALSE(w.finished);
    Frames(1);
    EXPECT_TRUE(w.finished);
}

TEST_F(RoutineTest, AQuarterSecondWaitEndsOnTheFifteenthFrameAtSixtyFramesASecond) {
    Waiter& w = MakeWaiter();
    w.startRoutine(w.WaitThenMark(0.25f));
    // 0.25 s times 60 is 15 frames. One sixtieth has no exact float form, so rounding in the
    // summed time must not push the end to frame 16.
    Frames(14);
    EXPECT_FALSE(w.finished);
    Frames(1);
    EXPECT_TRUE(w.finished);
}

TEST_F(RoutineTest, AZeroSecondWaitStillLastsUntilTheNextFrame) {
    Waiter& w = MakeWaiter();
    w.startRoutine(w.WaitThenMark(0.0f));
    EXPECT_EQ(w.stage, 1) << "a routine runs to its first wait at once";
    EXPECT_FALSE(w.finished);
    Frames(1);
    EXPECT_TRUE(w.finished);
}

TEST_F(RoutineTest, ARoutineStopsWhenItsObjectIsHiddenAndDoesNotComeBack) {
    Waiter& w = MakeWaiter();
    w.startRoutine(w.WaitThenMark(0.1f));
    w.gameObject().setActive(false);
    EXPECT_EQ(w.runningRoutines(), 0u);
    w.gameObject().setActive(true);
    // The 0.1 s wait would have ended after about 6 frames, so 30 leave ample room for a routine
    // that wrongly came back.
    Frames(30);
    EXPECT_FALSE(w.finished);
}

TEST_F(RoutineTest, ARoutineStopsWhenItsObjectIsDestroyed) {
    Waiter& w = MakeWaiter();
    w.startRoutine(w.EveryFrame());
    // The handle is taken while the component is alive. After the destroy, w must not be used any
    // more, and only the handle can be asked.
    auto handle = engine::refOf(w);
    engine::destroy(w.gameObject());
    Frames(3);  // must not resume into freed memory (the sanitizer build checks)
    EXPECT_TRUE(handle.expired());
}

TEST_F(RoutineTest, StopAllRoutinesEndsEveryRoutineOfTheComponentEvenFromInsideOne) {
    Waiter& w = MakeWaiter();
    w.startRoutine(w.EveryFrame());
    w.startRoutine(w.StopsItself());
    Frames(1);
    // The stop ends EveryFrame and leaves StopsItself running to its next wait, which sets 99. Had
    // EveryFrame been resumed again the count would move on, and a resumed StopsItself would set
    // -1.
    EXPECT_EQ(w.stage, 99);
    EXPECT_EQ(w.runningRoutines(), 0u);
    Frames(3);
    EXPECT_EQ(w.stage, 99);
}

TEST_F(RoutineTest, ARoutineStartedOnAHiddenObjectIsRefusedWithALogLine) {
    Waiter& w = MakeWaiter();
    w.gameObject().setActive(false);
    w.startRoutine(w.WaitThenMark(0));
    // On a visible object the routine would have run to its first wait and set stage to 1; a
    // refused one does not start at all.
    EXPECT_EQ(w.stage, 0);
    bool logged = false;
    for (auto& line : eng->log().recent()) logged |= line.find("routine refused on W") != std::string::npos;
    EXPECT_TRUE(logged);
}
