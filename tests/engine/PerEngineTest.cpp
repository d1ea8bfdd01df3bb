// What an engine keeps for its run, the lists of shown components, the game's
// services and the single instances, is its own: it follows what is shown, and
// the next engine in the process starts with none of it.
#include <string>

#include "EngineFixture.h"
#include "engine/core/SingleInstance.h"

namespace {

using enginetest::EngineTest;

class Listed : public engine::Component {
    BK_COMPONENT(Listed)
public:
    explicit Listed(std::string n) : name(std::move(n)) {}
    std::string name;
    // Joining when shown and leaving when hidden keeps the list equal to what is shown. A
    // component shown again joins at the end and does not get its old place back.
    void onShown() override { listing_.join(engine::scenes().registry<Listed>(), *this); }
    void onHidden() override { listing_.leave(); }

private:
    engine::Listing<Listed> listing_;
};

class Manager : public engine::Component {
    BK_COMPONENT(Manager)
public:
    void onCreate() override { engine::ClaimSingleInstance(*this); }
};

struct RunState {
    int value = 7;
};

std::string Names(engine::Engine& eng) {
    std::string out;
    for (Listed* l : eng.scenes().live<Listed>()) out += (out.empty() ? "" : ",") + l->name;
    return out;
}

}  // namespace

TEST_F(EngineTest, TheLiveListHoldsWhatIsShownInTheOrderShown) {
    StartScene([](engine::Scene& s) {
        s.createRoot("A").addComponent<Listed>("a");
        s.createRoot("B", false).addComponent<Listed>("b");
        s.createRoot("C").addComponent<Listed>("c");
    });
    EXPECT_EQ(Names(*eng), "a,c") << "a hidden object is not listed";
    S().findRoot("A")->setActive(false);
    S().findRoot("B")->setActive(true);
    S().findRoot("A")->setActive(true);
    // Hiding A leaves c, showing B gives c,b, and showing A again appends it: c,b,a.
    EXPECT_EQ(Names(*eng), "c,b,a");
    engine::destroy(*S().findRoot("C"));
    EXPECT_EQ(Names(*eng), "c,b,a") << "a destroyed object goes at the end of the frame";
    Frames(1);
    EXPECT_EQ(Names(*eng), "b,a");
    eng->scenes().loadScene(1);
    Frames(1);
    // The reload builds B inactive again, so the earlier setActive on the old B has no effect on
    // the new one.
    EXPECT_EQ(Names(*eng), "a,c") << "the scene's new copies, the old ones gone";
}

TEST(PerEngine, ANewEngineStartsWithNoListServiceOrSingleInstanceOfTheOneBefore) {
    auto run = [](bool first) {
        engine::Engine eng(std::make_unique<engine::MemoryStore>(), std::make_unique<engine::LoggingLinkOpener>());
        eng.log().setEchoToStderr(false);
        // The front end is built on the engine, so it is declared after it and destroyed before
        // it. Both are gone when the lambda returns, before the next run starts.
        engine::FrontEnd front(eng);
        EXPECT_TRUE(eng.scenes().live<Listed>().empty());
        EXPECT_EQ(eng.gameServices().find<RunState>(), nullptr);
        EXPECT_EQ(engine::SingleInstance<Manager>(), nullptr);
        // The find above must come before this get, because get makes the service when there is
        // none yet.
        EXPECT_EQ(eng.gameServices().get<RunState>().value, 7) << "made at its start value";
        eng.scenes().registerBuilder(1, "Run", [](engine::Scene& s) {
            s.createRoot("Manager").addComponent<Manager>();
            s.createRoot("Listed").addComponent<Listed>("x");
        });
        eng.scenes().loadScene(1);
        front.runFrame(0);
        EXPECT_EQ(Names(eng), "x");
        ASSERT_NE(engine::SingleInstance<Manager>(), nullptr);
        // Only the first run leaves 99 behind. If the service outlived its engine, the second run
        // would find it already there and read 99 where 7 is expected.
        if (first) eng.gameServices().get<RunState>().value = 99;
    };
    run(true);
    run(false);
}
