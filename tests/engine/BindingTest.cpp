// Operation bindings: a press or a slide whose binding cannot run fails with
// the reason, and the binding check finds the same faults without running them,
// on every object of a scene and of every template, animation events included.
#include "EngineFixture.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/PoseAnimator.h"
#include "engine/core/BindingCheck.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

using namespace enginetest;
using Strings = std::vector<std::string>;

namespace {

// Operation target for these tests. Add takes an int and Reset takes nothing, so between them they
// cover both a required and a forbidden argument.
class Counter : public engine::Component {
    BK_COMPONENT(Counter)
public:
    int value = 0;
    void Add(int amount) { value += amount; }
    void Reset() { value = 0; }
};

// Counts its creations: a checked scene must not start.
int markersCreated = 0;
// Put on the root of the checked scene below: if that scene were started, onCreate would raise the
// count.
class Marker : public engine::Component {
    BK_COMPONENT(Marker)
public:
    void onCreate() override { ++markersCreated; }
};

class BindingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must follow EngineTest::SetUp, which makes the engine. Each test gets a new engine, so
        // the registration is repeated for each.
        eng->operations().add<&Counter::Add>("Add");
        eng->operations().add<&Counter::Reset>("Reset");
    }
    // A scene with a counter and a button and a slider under it.
    void StartWithCounter() {
        // The button and slider start without bindings, and each test adds its own. Empty has no
        // Counter, which gives the tests a target that exists but lacks the component.
        StartScene([](engine::Scene& s) {
            auto& root = s.createRoot("Panel");
            root.addComponent<Counter>();
            root.createChild("Button").addComponent<engine::Button>();
            root.createChild("Slider").addComponent<engine::Slider>().maxValue = 10;
            root.createChild("Empty");
        });
    }
    // These accessors dereference their lookups unchecked, so call them only after
    // StartWithCounter.
    engine::GameObject& Panel() { return *S().findRoot("Panel"); }
    engine::Button& Btn() { return *Panel().findChild("Button")->getComponent<engine::Button>(); }
    engine::Slider& Sld() { return *Panel().findChild("Slider")->getComponent<engine::Slider>(); }
    int Count() { return Panel().getComponent<Counter>()->value; }
};

}  // namespace

TEST_F(BindingTest, AnOperationIsRegisteredUnderItsComponentsOwnClassName) {
    // Only "Add" was passed at registration. The class half of the key comes from the member
    // pointer &Counter::Add.
    EXPECT_NE(eng->operations().find("Counter", "Add"), nullptr);
    EXPECT_EQ(eng->operations().find("Counter", "Subtract"), nullptr);
}

TEST_F(BindingTest, APressWithABindingThatCannotRunFailsAfterRunningTheOthers) {
    StartWithCounter();
    Btn().bind(Panel(), "Counter", "Add", 2);
    Btn().bind(Panel(), "Counter", "Ad", 5);  // misspelt
    Btn().bind(Panel(), "Counter", "Add", 3);
    std::string why;
    // The bad binding sits between two good ones, so a total of 2 + 3 = 5 shows that the failure
    // did not stop the third.
    EXPECT_FALSE(Btn().press(&why));
    EXPECT_EQ(why, "binding Counter.Ad: no operation Counter.Ad");
    EXPECT_EQ(Count(), 5) << "the bindings that can run still run, in order";
    EXPECT_TRUE(eng->log().contains("binding Counter.Ad: no operation Counter.Ad"));

    // Index 1 is the misspelt binding. The next press succeeds and adds 2 + 3 again, taking the
    // count from 5 to 10.
    Btn().onClick.erase(Btn().onClick.begin() + 1);
    EXPECT_TRUE(Btn().press(&why));
    EXPECT_EQ(Count(), 10);
}

TEST_F(BindingTest, ARefusedPressSaysSoAndRunsNothing) {
    StartWithCounter();
    Btn().bind(Panel(), "Counter", "Add", 1);
    // The binding itself is good, so only the refusal can explain a count of 0.
    Btn().interactable = false;
    std::string why;
    EXPECT_FALSE(Btn().press(&why));
    EXPECT_EQ(why, "refused: the button is not interactable");
    EXPECT_EQ(Count(), 0);
}

TEST_F(BindingTest, ASlideWithABindingThatCannotRunFails) {
    StartWithCounter();
    Sld().onValueChanged.push_back({Panel().ref(), "Counter", "Reset", {}});
    Sld().onValueChanged.push_back({Panel().findChild("Empty")->ref(), "Counter", "Reset", {}});
    // A new counter is already 0, so it needs another value first for the effect of Reset to show.
    Panel().getComponent<Counter>()->value = 4;
    std::string why;
    // A false result does not undo the slide: the value stays 3 and the binding on Panel has
    // already reset the counter.
    EXPECT_FALSE(Sld().slide(3, &why));
    EXPECT_EQ(why, "binding Counter.Reset: Panel/Empty has no Counter");
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Sld().value(), 3);
}

// Each way a binding can be wrong, as the check names it without running it.
TEST_F(BindingTest, TheCheckNamesWhatStopsABindingFromRunning) {
    StartWithCounter();
    // One row per fault. The whole message is compared, so a change of wording in the check must
    // be made here too.
    struct Case {
        const char* target;
        const char* className;
        const char* opName;
        engine::OpArg arg;
        const char* problem;  // empty: it runs
    };
    // The Countr row has two faults, since neither the component nor an operation of that class
    // exists. The expected text names the missing component, so that is looked for before the
    // operation.
    const Case cases[] = {
        {"Panel", "Counter", "Add", 1, ""},
        {"Panel", "Counter", "Add", 1.5f, "Counter.Add takes a whole number"},
        {"Panel", "Counter", "Add", {}, "Counter.Add takes a whole number"},
        {"Panel", "Counter", "Reset", 1, "Counter.Reset takes no argument"},
        {"Panel", "Counter", "Rest", {}, "no operation Counter.Rest"},
        {"Panel", "Countr", "Reset", {}, "Panel has no Countr"},
        {"Panel/Empty", "Counter", "Reset", {}, "Panel/Empty has no Counter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + "." + c.opName);
        // The target is dereferenced without a test, so every path in the table must exist in the
        // scene of StartWithCounter.
        engine::OpBinding b{S().findPath(c.target)->ref(), c.className, c.opName, c.arg};
        EXPECT_EQ(eng->operations().check(b), c.problem);
    }
    // The binding keeps a reference to the object, not its path. Destruction waits for the end of
    // a frame, hence the Frames(1) before the check.
    engine::OpBinding orphan{Panel().findChild("Empty")->ref(), "Counter", "Reset", {}};
    engine::destroy(*Panel().findChild("Empty"));
    Frames(1);
    EXPECT_EQ(eng->operations().check(orphan), "its target object is gone");
    // The first row is a valid Add of 1, so running it instead of checking it would leave 1 here.
    EXPECT_EQ(Count(), 0) << "checking runs nothing";
}

TEST_F(BindingTest, TheCheckWalksEverySceneAndEveryTemplateWithoutStartingThem) {
    // The counter is a global that SetUp does not clear.
    markersCreated = 0;
    // A template the scene holds makes buttons, and one of its instances' parts
    // is made by a second template.
    auto part = engine::MakeTemplate("Part", [](engine::GameObject& root) {
        // The template's root has a Button but no Marker, and the message expected below is about
        // that missing component, not about the operation.
        root.addComponent<engine::Button>().bind(root, "Marker", "Light");
    });
    // Assigned inside the builder, which captures it by reference and runs during the check, so it
    // has to be declared out here.
    engine::TemplateRef kept;
    eng->scenes().registerBuilder(0, "Menu", [&](engine::Scene& s) {
        auto& root = s.createRoot("Root");
        root.addComponent<Counter>();
        root.addComponent<Marker>();
        auto& ok = root.createChild("Ok").addComponent<engine::Button>();
        ok.bind(root, "Counter", "Add", 1);
        auto& bad = root.createChild("Bad").addComponent<engine::Button>();
        bad.bind(root, "Counter", "Add", 1);
        // Bad also holds a valid binding, and so does Ok. Only this one may appear in the result.
        bad.bind(root, "Counter", "Ad", 1);
        kept = engine::MakeTemplate("Guard", [](engine::GameObject& g) {
            g.addComponent<Counter>();
            // Reset is given the argument 1, which it does not take, and the slider sits on a
            // child, so the reported path must reach below the template's root.
            g.createChild("Hilt").addComponent<engine::Slider>().onValueChanged.push_back(
                {g.ref(), "Counter", "Reset", 1});
        });
    });
    eng->scenes().registerBuilder(1, "Play", [](engine::Scene& s) { s.createRoot("Empty"); });

    // The vectors are compared whole, so order counts: scenes come first, then templates, Part
    // before Guard. Play has no bindings and adds no line.
    const Strings problems = engine::CheckEveryBinding(eng->scenes(), eng->operations());
    EXPECT_EQ(problems, (Strings{
                            "scene 0 (Menu): Root/Bad: Counter.Ad (on Button): no operation Counter.Ad",
                            "template Part: Part(Clone): Marker.Light (on Button): Part(Clone) has no Marker",
                            "template Guard: Guard(Clone)/Hilt: Counter.Reset (on Slider): Counter.Reset takes no "
                            "argument",
                        }));
    // Root carries a Marker, so starting the scene would have made this 1.
    EXPECT_EQ(markersCreated, 0) << "nothing of a checked scene runs";
    EXPECT_EQ(eng->scenes().active(), nullptr) << "no scene was loaded";
}

TEST_F(BindingTest, AnAnimationEventThatCallsAnOperationIsCheckedLikeAButton) {
    // Four events, of which the first is sound, so three problems are expected, in the order of
    // their times.
    engine::ClipBuilder clip("Swing", 1.0f);
    clip.call(0.2f, "Counter", "Add", 1);
    clip.call(0.4f, "Counter", "Ad", 1);               // misspelt
    // The last argument is a path relative to the animator's object: "Blade" resolves to
    // Fighter/Blade, as the expected message shows.
    clip.call(0.6f, "Counter", "Add", 1, "Blade");     // an object below the animator
    clip.call(0.8f, "Counter", "Add", 1, "Scabbard");  // nothing there
    engine::AnimatorController controller;
    controller.addLayer("Base").addState("Swing", clip.build());
    auto built = controller.build();
    eng->scenes().registerBuilder(0, "Fight", [&](engine::Scene& s) {
        auto& fighter = s.createRoot("Fighter");
        fighter.addComponent<Counter>();
        // Blade has to exist for the third event to fail on its missing Counter. Without it the
        // message would be the one Scabbard gets.
        fighter.createChild("Blade");  // no Counter
        fighter.addComponent<engine::PoseAnimator>(built);
    });
    // Each line names Fighter and PoseAnimator, the holder of the events, even where the target is
    // another object. A path that finds nothing reads the same as a destroyed target.
    EXPECT_EQ(engine::CheckEveryBinding(eng->scenes(), eng->operations()),
              (Strings{
                  "scene 0 (Fight): Fighter: Counter.Ad (on PoseAnimator): no operation Counter.Ad",
                  "scene 0 (Fight): Fighter: Counter.Add (on PoseAnimator): Fighter/Blade has no Counter",
                  "scene 0 (Fight): Fighter: Counter.Add (on PoseAnimator): its target object is gone",
              }));
}
