// The pose animator in the engine frame: events at their key frames whatever
// the frame time, cross-fades, parameters and triggers, layers, a camera path
// driven like a cut scene, and the same run giving the same poses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/anim/PoseAnimator.h"
#include "engine/core/Scene.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/ui/Animator.h"

namespace {

using engine::AnimatorController;
using engine::ClipBuilder;
using engine::GameObject;
using engine::PoseAnimator;
using engine::Vec3;

// Records the events and state changes its object's animator delivers, with the
// animator's time at the end of the frame they came in.
class EventLog : public engine::Component, public engine::AnimationEventListener {
    BK_COMPONENT(EventLog)
public:
    // One delivered event, stamped with the value the frame counter held when the callback ran.
    struct Entry {
        std::string name;
        int frame;
    };
    std::vector<Entry> events;
    std::vector<std::string> changes;
    // Counts from 1 for the first stepped frame, because Step raises it before it runs the frame.
    // A frame run by any other route leaves it unchanged.
    int frame = 0;
    // The name is copied into a string of the log's own, so an entry stays readable after the
    // callback has returned.
    void onAnimationEvent(const engine::AnimationEventInfo& e) override { events.push_back({std::string(e.name), frame}); }
    // Stores the change as "A>B" and drops the layer index, so changes on two layers would stand
    // in one list with nothing to tell them apart.
    void onAnimationStateChanged(int, std::string_view from, std::string_view to) override {
        changes.push_back(std::string(from) + ">" + std::string(to));
    }
};

// Holds plain pointers to the object and log that the scene builder creates; the scene owns both.
// Tests with a hierarchy of their own call StartScene themselves, set object_ and leave log_ null.
// Anim and BonePosition dereference object_, so the builder must have set it first.
class Animation : public enginetest::EngineTest {
protected:
    // One object under the scene root, with a child "Bone", a pose animator and an event log.
    GameObject& Animated(engine::ControllerRef controller) {
        // The controller is captured by value, so the builder keeps its own reference to it after
        // this function's argument is gone.
        StartScene([this, controller](engine::Scene& s) {
            GameObject& o = s.createRoot("Animated");
            o.createChild("Bone").transform().setLocalPosition({0, 1, 0});
            o.addComponent<PoseAnimator>(controller);
            log_ = &o.addComponent<EventLog>();
            object_ = &o;
        });
        // object_ is set only inside the builder, so this line relies on StartScene having run it
        // before returning.
        return *object_;
    }
    PoseAnimator& Anim() { return *object_->getComponent<PoseAnimator>(); }
    Vec3 BonePosition() { return object_->findChild("Bone")->transform().localPosition(); }
    // Runs whole engine frames of equal length, so the time that passes is frames * dt: Step(4,
    // 0.05f) is 0.2 s.
    void Step(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            // The counter goes up before the frame runs, so an event delivered during the first
            // frame is stamped 1, which is what the timing tests expect. Scenes without an event
            // log skip this.
            if (log_) ++log_->frame;
            front->runFrame(dt);
        }
    }

    GameObject* object_ = nullptr;
    EventLog* log_ = nullptr;
};

// Wraps a clip as the only state of a one-layer controller. With no transitions to take, the
// animator starts in that state and stays there, so events can come from this clip alone.
engine::ControllerRef OneClip(engine::ClipRef clip) {
    AnimatorController c;
    c.addLayer("Base").addState(clip->name, clip);
    return c.build();
}

// One frame length to run the timing tests at. The name becomes the suffix of the test's name, so
// it must be unique and free of spaces and punctuation.
struct FrameCase {
    const char* name;
    float dt;
};

class EventTiming : public Animation, public ::testing::WithParamInterface<FrameCase> {};

// A clip that does not loop: each event once, in order, in the frame whose
// span of clip time holds it (the one at 0 in the first frame).
TEST_P(EventTiming, AClipsEventsFireOnceEachInTheFrameThatCrossesThem) {
    const float dt = GetParam().dt;
    ClipBuilder b("Swing", 1.0f);
    b.move("Bone", {{0, {0, 1, 0}}, {1, {1, 1, 0}}});
    // The first and last events sit exactly on the clip's ends, where an event is most easily lost
    // or fired twice.
    const float times[] = {0, 0.26f, 0.51f, 0.74f, 1.0f};
    // The name truncates t * 100 to a whole number. The check below repeats the same expression,
    // so both sides round alike whatever the float product comes to.
    for (float t : times) b.event(t, "at" + std::to_string(static_cast<int>(t * 100)));
    Animated(OneClip(b.build()));
    // Steps at least 1.6 s through a 1 s clip, so an event fired again after the end would show up
    // in the count.
    Step(static_cast<int>(std::ceil(1.6f / dt)), dt);
    ASSERT_EQ(log_->events.size(), std::size(times)) << "each event exactly once";
    for (size_t i = 0; i < std::size(times); ++i) {
        EXPECT_EQ(log_->events[i].name, "at" + std::to_string(static_cast<int>(times[i] * 100)));
        // Frame n covers clip time up to n * dt, so an event belongs to frame t / dt rounded up.
        // At dt 0.25 the event at 0.51 gives 2.04, frame 3, and the one at 1.0 gives frame 4.
        // Taking off 1e-4 keeps a quotient a hair above 4 from becoming 5, and the max puts the
        // event at 0 in frame 1.
        int expected = std::max(1, static_cast<int>(std::ceil(times[i] / dt - 1e-4f)));
        EXPECT_EQ(log_->events[i].frame, expected) << "event at " << times[i];
    }
}

// A looping clip: an event for every time the playhead passes it, across the
// wraps, however many wraps one frame holds.
TEST_P(EventTiming, ALoopsEventsFireAtEveryPassAcrossTheWraps) {
    const float dt = GetParam().dt;
    ClipBuilder b("Walk", 0.5f, true);
    b.move("Bone", {{0, {0, 1, 0}}, {0.25f, {0, 1.1f, 0}}, {0.5f, {0, 1, 0}}});
    b.event(0.13f, "left").event(0.37f, "right");
    Animated(OneClip(b.build()));
    const int frames = static_cast<int>(std::ceil(2.3f / dt));
    Step(frames, dt);
    std::vector<EventLog::Entry> expected;
    // Lists the passes in playing order. At dt 0.6 the run is 4 frames, 2.4 s, and frame 2 alone
    // must deliver three events across a wrap: 0.63, 0.87 and 1.13.
    for (int loop = 0; loop * 0.5f < frames * dt; ++loop)
        for (auto [t, name] : {std::pair{0.13f, "left"}, std::pair{0.37f, "right"}}) {
            float at = loop * 0.5f + t;
            // The last loop may be cut short. At dt 0.07 the run is 33 frames, 2.31 s, so "left"
            // at 2.13 counts and "right" at 2.37 does not.
            if (at <= frames * dt) expected.push_back({name, static_cast<int>(std::ceil(at / dt - 1e-4f))});
        }
    // Stops here on a wrong count, since the loop below indexes the log by the expected list.
    ASSERT_EQ(log_->events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log_->events[i].name, expected[i].name) << i;
        EXPECT_EQ(log_->events[i].frame, expected[i].frame) << expected[i].name << " " << i;
    }
}

// The lengths cover frames far shorter than the clips, 0.07 s which does not divide them evenly,
// 0.25 s which lands exactly on the 0.5 s loop's wraps, and frames that outlast the loop or the
// whole clip.
INSTANTIATE_TEST_SUITE_P(Frames, EventTiming,
                         ::testing::Values(FrameCase{"At60", 1.0f / 60}, FrameCase{"At30", 1.0f / 30},
                                           FrameCase{"Stutter", 0.07f}, FrameCase{"QuarterSecond", 0.25f},
                                           FrameCase{"LongerThanTheLoop", 0.6f}, FrameCase{"LongerThanTheClip", 1.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Animation, ACrossFadeHalfWayWeighsBothStatesAlikeAndBlendsTheirPoses) {
    AnimatorController c;
    c.addTrigger("Go");
    auto base = c.addLayer("Base");
    ClipBuilder a("A", 1, true), b("B", 1, true);
    // Both clips hold one pose from start to end, so the blended pose depends on the weights alone
    // and not on where each playhead stands.
    a.move("Bone", {{0, {0, 0, 0}}, {1, {0, 0, 0}}}).rotate("Bone", {{0, {0, 0, 0}}, {1, {0, 0, 0}}});
    b.move("Bone", {{0, {2, 0, 0}}, {1, {2, 0, 0}}}).rotate("Bone", {{0, {0, 90, 0}}, {1, {0, 90, 0}}});
    int sa = base.addState("A", a.build());
    int sb = base.addState("B", b.build());
    base.transition(sa, sb, 0.4f).whenTrue("Go");
    Animated(c.build());
    Step(3, 0.05f);
    EXPECT_EQ(BonePosition(), (Vec3{0, 0, 0}));
    Anim().setTrigger("Go");
    // The frame that takes the trigger already counts towards the fade, so four frames bring it to
    // half. The bone then stands at 0.5 * 0 + 0.5 * 2 = 1 and is turned 45 of the 90 degrees.
    Step(4, 0.05f);  // 0.2 s of the 0.4 s fade
    ASSERT_TRUE(Anim().inTransition());
    // While a fade runs the layer holds two instances, the state being left and the one being
    // entered.
    const auto& instances = Anim().stateMachine().layers()[0].instances;
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_NEAR(instances[0].weight, 0.5f, 1e-5f);
    EXPECT_NEAR(instances[1].weight, 0.5f, 1e-5f);
    EXPECT_NEAR(BonePosition().x, 1.0f, 1e-5f);
    const engine::Quat q = object_->findChild("Bone")->transform().localRotation();
    EXPECT_NEAR(q.toEulerDegrees().y, 45, 0.01f);
    Step(4, 0.05f);
    EXPECT_FALSE(Anim().inTransition());
    EXPECT_EQ(Anim().currentState(), "B");
    EXPECT_NEAR(BonePosition().x, 2.0f, 1e-5f);
    // A fade is reported as one change, not once at its start and again at its end.
    EXPECT_EQ(log_->changes, std::vector<std::string>{"A>B"});
}

TEST_F(Animation, ParametersDriveTransitionsAndATriggerIsConsumedOnce) {
    AnimatorController c;
    c.addTrigger("Attack");
    c.addBool("IsBlocking");
    c.addFloat("Speed");
    auto base = c.addLayer("Base");
    ClipBuilder idle("Idle", 1, true), swing("Swing", 0.5f), run("Run", 1, true), block("Block", 1, true);
    swing.event(0.25f, "Hit");
    int sIdle = base.addState("Idle", idle.build());
    int sSwing = base.addState("Swing", swing.build());
    int sRun = base.addState("Run", run.build());
    int sBlock = base.addState("Block", block.build());
    base.transition(sIdle, sSwing, 0).whenTrue("Attack");
    // The exit time counts in clip lengths, not seconds: 1 means the end of the 0.5 s swing. The
    // 0.7 s stepped below would never reach a full second.
    base.transition(sSwing, sIdle, 0).afterExit(1);
    base.transition(sIdle, sRun, 0).whenGreater("Speed", 0.5f);
    base.transition(sRun, sIdle, 0).whenLess("Speed", 0.5f);
    base.transitionFromAny(sBlock, 0).whenTrue("IsBlocking");
    base.transition(sBlock, sIdle, 0).whenFalse("IsBlocking");
    Animated(c.build());

    // Fired twice before a frame: one swing, and the trigger is spent.
    Anim().setTrigger("Attack");
    Anim().setTrigger("Attack");
    Step(1, 0.1f);
    EXPECT_EQ(Anim().currentState(), "Swing");
    // Reading a trigger as a bool tells whether it is still waiting to be used.
    EXPECT_FALSE(Anim().getBool("Attack"));
    Step(6, 0.1f);  // the swing ends and goes back to idle; no second swing
    EXPECT_EQ(Anim().currentState(), "Idle");
    // A second swing queued by the second setTrigger would have added another "Hit".
    long hits = std::count_if(log_->events.begin(), log_->events.end(), [](auto& e) { return e.name == "Hit"; });
    EXPECT_EQ(hits, 1);

    Anim().setFloat("Speed", 3);
    Step(1, 0.1f);
    EXPECT_EQ(Anim().currentState(), "Run");
    // A bool holds while it is set: from any state, and only until cleared.
    Anim().setBool("IsBlocking", true);
    // The bool stays set for three frames while Block is already playing. The last change must
    // still be "Run>Block", so the from-any transition must not report entering Block again.
    Step(3, 0.1f);
    EXPECT_EQ(Anim().currentState(), "Block");
    EXPECT_EQ(log_->changes.back(), "Run>Block");
    Anim().setBool("IsBlocking", false);
    // Speed is cleared along with the bool; left at 3 it would satisfy the transition from Idle to
    // Run.
    Anim().setFloat("Speed", 0);
    Step(1, 0.1f);
    EXPECT_EQ(Anim().currentState(), "Idle");

    // A parameter the controller does not have: one log line per name, nothing else.
    eng->log().clearRecent();
    Anim().setBool("IsFlying", true);
    Anim().setBool("IsFlying", true);
    EXPECT_FALSE(Anim().getBool("IsFlying"));
    int lines = 0;
    for (const auto& line : eng->log().recent()) lines += line.find("IsFlying") != std::string::npos;
    EXPECT_EQ(lines, 2) << "one for setting, one for reading";
}

TEST_F(Animation, AnUpperBodyLayerDrivesOnlyTheJointsUnderItsMask) {
    AnimatorController c;
    c.addBool("Waving");
    ClipBuilder walk("Walk", 1, true), wave("Wave", 1, true);
    for (const char* j : {"Spine", "Arm", "Leg"}) {
        // The two clips turn the joints about different axes, so the angles show which clip drives
        // a joint: x 10 is the walk, z 80 the wave.
        walk.rotate(j, {{0, {10, 0, 0}}, {1, {10, 0, 0}}});
        wave.rotate(j, {{0, {0, 0, 80}}, {1, {0, 0, 80}}});
    }
    c.addLayer("Base").addState("Walk", walk.build());
    auto upper = c.addLayer("Upper", 1, {"Spine"});
    // An empty state has no clip, so until "Waving" is set the masked joints keep the walk from
    // the layer below.
    int none = upper.addEmptyState("None");
    int waving = upper.addState("Wave", wave.build());
    upper.transition(none, waving, 0).whenTrue("Waving");
    StartScene([&](engine::Scene& s) {
        GameObject& o = s.createRoot("Figure");
        GameObject& spine = o.createChild("Spine");
        // Arm hangs under Spine and is masked only through its parent, while Leg is Spine's
        // sibling and stays outside the mask.
        spine.createChild("Arm");
        o.createChild("Leg");
        o.addComponent<PoseAnimator>(c.build());
        object_ = &o;
    });
    auto angles = [&](const char* j) { return object_->findDescendant(j)->transform().localEulerAngles(); };
    Step(1, 0.1f);
    EXPECT_NEAR(angles("Arm").x, 10, 0.01f);
    Anim().setBool("Waving", true);
    Step(1, 0.1f);
    EXPECT_NEAR(angles("Spine").z, 80, 0.01f);
    EXPECT_NEAR(angles("Arm").z, 80, 0.01f);
    EXPECT_NEAR(angles("Leg").x, 10, 0.01f) << "the legs keep walking";
    EXPECT_NEAR(angles("Leg").z, 0, 0.01f);
}

// A cut scene as the cut-scene controller plays one: its own object's animator
// starts a camera path when "isLevel0" is set, and the path's events call the
// controller's operations with their arguments.
class CutScenePlayer : public engine::Component {
    BK_COMPONENT(CutScenePlayer)
public:
    // The operations in the order they ran, so a test can check both what was called and what was
    // not.
    std::vector<std::string> calls;
    // Keeps the first three characters of the number, so 4.0f is logged as "text 4.0". This reads
    // properly only for delays below 10.
    void showNextCutSceneText(float hideDelay) { calls.push_back("text " + std::to_string(hideDelay).substr(0, 3)); }
    void SkipCutScene() {
        calls.push_back("skip");
        // The animator sits on this same object, so it is switched off while it is still
        // delivering that frame's events.
        gameObject().setActive(false);  // ends the cut scene, as the controller does
    }
};

TEST_F(Animation, ABoolStartsACameraPathWhoseEventsCallBoundOperations) {
    // The clip's events refer to these operations by name, so the names registered here must match
    // the ones given to path.call.
    eng->operations().add<&CutScenePlayer::showNextCutSceneText>("showNextCutSceneText");
    eng->operations().add<&CutScenePlayer::SkipCutScene>("SkipCutScene");
    ClipBuilder path("Level0Path", 3.0f);
    path.move("Camera", {{0, {0, 5, -10}}, {3, {6, 3, 0}}});
    path.rotate("Camera", {{0, {20, 0, 0}}, {3, {10, -60, 0}}});
    path.call(0.5f, "CutScenePlayer", "showNextCutSceneText", 4.0f);
    path.call(1.6f, "CutScenePlayer", "showNextCutSceneText", 2.5f);
    path.call(3.0f, "CutScenePlayer", "SkipCutScene");
    path.call(3.0f, "CutScenePlayer", "showNextCutSceneText", 9.0f);  // after the skip: never
    AnimatorController c;
    c.addBool("isLevel0");
    auto base = c.addLayer("Base");
    // The empty state leaves the camera where the scene put it, which the check before the bool is
    // set depends on.
    int wait = base.addEmptyState("Waiting");
    int level0 = base.addState("Level0", path.build());
    base.transition(wait, level0, 0).whenTrue("isLevel0");
    CutScenePlayer* player = nullptr;
    StartScene([&](engine::Scene& s) {
        GameObject& o = s.createRoot("CutSceneController");
        GameObject& cam = o.createChild("Camera");
        cam.transform().setLocalPosition({1, 2, 3});
        player = &o.addComponent<CutScenePlayer>();
        o.addComponent<PoseAnimator>(c.build());
        object_ = &o;
    });
    GameObject& cam = *object_->findChild("Camera");
    // Three seconds is the path's full length, so a path that started on its own would have moved
    // the camera and made its calls by now.
    Step(30, 0.1f);
    EXPECT_EQ(cam.transform().localPosition(), (Vec3{1, 2, 3})) << "nothing moves before the bool";
    EXPECT_TRUE(player->calls.empty());
    Anim().setBool("isLevel0", true);
    Step(1, 0.1f);
    // The tolerance allows for the first 0.1 s of travel: at an even pace the camera covers 10 *
    // 0.1 / 3, about 0.33, from its start at -10.
    EXPECT_NEAR(cam.transform().localPosition().z, -10, 0.5f);
    Step(5, 0.1f);  // 0.6 s into the path
    EXPECT_EQ(player->calls, std::vector<std::string>{"text 4.0"});
    // Brings the path to about 3.1 s, just past its end, so the events on the last key have had
    // their frame.
    Step(25, 0.1f);
    EXPECT_EQ(player->calls, (std::vector<std::string>{"text 4.0", "text 2.5", "skip"}));
    EXPECT_FALSE(object_->activeSelf());
    // The last key's pose must reach the camera although the skip event deactivates the animator's
    // object as the path ends.
    EXPECT_NEAR(cam.transform().localPosition().x, 6, 1e-4f);
}

// The same inputs twice give the same poses, bit for bit, frame by frame.
std::vector<engine::JointPose> RunOnce() {
    // Each run has an engine and an in-memory store of its own, so nothing carries over from the
    // first run to the second.
    engine::Engine eng(std::make_unique<engine::MemoryStore>(), std::make_unique<engine::LoggingLinkOpener>());
    eng.log().setEchoToStderr(false);
    AnimatorController c;
    c.addFloat("Speed");
    c.addTrigger("Attack");
    auto base = c.addLayer("Base");
    // Makes a clip that swings every listed joint from swing to -swing at 40% of its length and
    // back. The first and last keys are equal, so a looping clip has no jump at the wrap.
    auto clipFor = [](const char* name, float seconds, bool loop, float swing) {
        ClipBuilder b(name, seconds, loop);
        for (const char* j : engine::rig::kJoints)
            b.rotate(j, {{0, {swing, 0, 0}}, {seconds * 0.4f, {-swing, swing * 0.5f, 3}}, {seconds, {swing, 0, 0}}});
        b.move(engine::rig::Hips, {{0, {0, 0, 0}}, {seconds / 2, {0, 0.05f, 0}}, {seconds, {0, 0, 0}}}, true);
        return b.build();
    };
    int idle = base.addState("Idle", clipFor("Idle", 2, true, 3));
    // Blends by Speed between a walk placed at 1.5 and a run placed at 4. The clips differ in
    // length, 1 s and 0.7 s, so the comparison also covers blending loops of unequal length.
    int move = base.addBlend("Move", "Speed", {{clipFor("Walk", 1, true, 25), 1.5f}, {clipFor("Run", 0.7f, true, 45), 4}});
    int attack = base.addState("Attack", clipFor("Attack", 0.8f, false, 70));
    base.transition(idle, move, 0.2f).whenGreater("Speed", 0.1f);
    base.transition(move, idle, 0.2f).whenLess("Speed", 0.1f);
    base.transitionFromAny(attack, 0.1f).whenTrue("Attack");
    // Leaves at 0.9 of the 0.8 s clip, that is after 0.72 s, and fades back to idle over 0.25 s.
    base.transition(attack, idle, 0.25f).afterExit(0.9f);
    GameObject* figure = nullptr;
    eng.scenes().registerBuilder(1, "Run", [&](engine::Scene& s) {
        figure = &s.createRoot("Figure");
        engine::BuildHumanoidRig(*figure);
        figure->addComponent<PoseAnimator>(c.build());
    });
    engine::FrontEnd front(eng);
    eng.scenes().loadScene(1);
    // A frame of zero length lets the scene load and the builder set figure before the next line
    // dereferences it, without advancing any animation.
    front.runFrame(0);
    auto* anim = figure->getComponent<PoseAnimator>();
    std::vector<engine::JointPose> trace;
    for (int frame = 0; frame < 400; ++frame) {
        // Speed swings between -0.5 and 5.5, so over 400 frames it crosses the 0.1 threshold both
        // ways and passes both blend points about three times.
        anim->setFloat("Speed", 3.0f * std::sin(frame * 0.05f) + 2.5f);
        // Fires at frames 13, 110, 207 and 304, each at a different point of the speed cycle, so
        // attacks break into different states and blends.
        if (frame % 97 == 13) anim->setTrigger("Attack");
        // Every seventh frame is a long one, so the run has uneven frame times that are still the
        // same in both runs.
        front.runFrame(frame % 7 == 0 ? 0.05f : 1.0f / 60);
        for (const engine::JointPose& p : anim->pose()) trace.push_back(p);
    }
    return trace;
}

TEST(AnimationRuns, TheSameRunTwiceGivesTheSamePoses) {
    std::vector<engine::JointPose> first = RunOnce(), second = RunOnce();
    // Two empty traces would compare equal, so the test first makes sure that poses were recorded.
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    // Compares exactly, with no tolerance, and stops at the first difference. The trace holds
    // every joint of a frame before the next frame's, so the index divided by the joint count
    // gives the frame.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "at " << i;
}

}  // namespace

namespace {

// Game code finds an animator by the shared parameters and drives either kind alike.
TEST_F(Animation, EitherKindOfAnimatorIsDrivenThroughTheSharedParameters) {
    AnimatorController c;
    c.addBool("isMenuPlay");
    c.addFloat("Speed");
    c.addTrigger("MenuPlay");
    // One empty state and no transitions: nothing in this controller can use up a parameter.
    c.addLayer("Base").addEmptyState("Idle");
    engine::ControllerRef controller = c.build();
    StartScene([&](engine::Scene& s) {
        s.createRoot("Figure").addComponent<PoseAnimator>(controller);
        s.createRoot("Panel").addComponent<engine::Animator>();
    });
    for (const char* name : {"Figure", "Panel"}) {
        // Looks the component up by the base type both animators share, so the same calls reach a
        // PoseAnimator on one object and an engine::Animator on the other.
        auto* params = S().findRoot(name)->getComponent<engine::AnimatorParameters>();
        ASSERT_NE(params, nullptr) << name;
        params->setBool("isMenuPlay", true);
        params->setFloat("Speed", 2.5f);
        params->setTrigger("MenuPlay");
        // No frame runs between setting and reading, so a value must be readable at once, and on
        // the panel even without a controller having been given.
        EXPECT_TRUE(params->getBool("isMenuPlay")) << name;
        EXPECT_EQ(params->getFloat("Speed"), 2.5f) << name;
    }
}

}  // namespace

namespace {

// What sets a parameter every frame finds it once and sets it by id; an id
// found on another controller, or on the UI's animator, still reaches the
// parameter by its name, and one of the wrong type is refused as its name is.
TEST_F(Animation, AParameterFoundOnceIsSetByItsIdAndAStrayIdFallsBackToItsName) {
    auto controllerWith = [](bool extraFirst) {
        AnimatorController c;
        if (extraFirst) c.addFloat("Other");
        c.addFloat("Speed");
        c.addBool("IsBlocking");
        c.addTrigger("Attack");
        c.addLayer("Base").addEmptyState("Idle");
        return c.build();
    };
    engine::ControllerRef mine = controllerWith(false), other = controllerWith(true);
    StartScene([&](engine::Scene& s) {
        s.createRoot("Figure").addComponent<PoseAnimator>(mine);
        s.createRoot("Panel").addComponent<engine::Animator>();
    });
    auto& figure = *S().findRoot("Figure")->getComponent<PoseAnimator>();
    const engine::ParameterId speed = figure.findParameter("Speed"), blocking = figure.findParameter("IsBlocking");
    EXPECT_EQ(speed.index, 0);
    figure.setFloat(speed, 3);
    figure.setBool(blocking, true);
    EXPECT_EQ(figure.getFloat("Speed"), 3);
    EXPECT_TRUE(figure.getBool("IsBlocking"));

    // Its controller changed: the old ids count in the old one, so they go by name.
    figure.setController(other);
    figure.setFloat(speed, 4);
    EXPECT_EQ(figure.getFloat("Speed"), 4);
    EXPECT_EQ(figure.getFloat("Other"), 0) << "slot 0 is Other's now";

    eng->log().clearRecent();
    figure.setTrigger(speed);  // Speed is no trigger
    EXPECT_EQ(figure.getFloat("Speed"), 4);
    EXPECT_TRUE(eng->log().contains("PoseAnimator on Figure: no trigger parameter \"Speed\" (declare it on the controller)"));

    auto& panel = *S().findRoot("Panel")->getComponent<engine::AnimatorParameters>();
    const engine::ParameterId outside = panel.findParameter("isComeOutside");
    panel.setBool(outside, true);
    EXPECT_TRUE(panel.getBool("isComeOutside"));
}

}  // namespace
