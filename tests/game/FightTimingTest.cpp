// The fight's timings, in frames at 60 a second, measured through the driver
// in its sparring ring (`spar`) as a player meets them: the tap of a weak
// attack is frame 1. Each row is a bound the fight keeps: a weak blade can
// hurt by frame 8 and lands on a guard at arm's length by 12, a weak swing
// is over by 30 and the cleave lands by 30 and is over by 50; a tap at any
// frame of a swing is kept and the combo's next blow starts within 18 of the
// last; a guard's cue comes 24 frames or more before its blade can hurt; the
// parry takes a blow that lands 1 to 9 frames after the block was pressed,
// the dodge one that lands 1 to 15 frames after it began; a killed guard
// lies on the ground a second after it falls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/combat/FightLog.h"
#include "kit/input/MeleeCombatInput.h"
#include "support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class FightTiming : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
    }
    // A sparring fight; frames are counted from here, the first frame after it being 1.
    void Spar(const std::string& plan) {
        Run("spar " + plan);
        frame_ = 0;
    }
    void Tap(const std::string& input) { Run("tap " + input); }
    void Step() {
        Frames(1);
        ++frame_;
    }
    // Frames until `what` shows `value`: the frame it first shows after, or -1.
    int At(const std::string& what, const std::string& value, int most = 120) {
        for (int i = 0; i < most; ++i) {
            Step();
            if (Query(what) == value) return frame_;
        }
        return -1;
    }
    // The guards' blows on the fighter so far, by what came of them.
    static int Count(kit::FightEvent::Kind kind) { return kit::FightLog::Current().Count(kind, kit::Faction::Guard); }

    // The sparring guard's next blow (the first falls while the fighter draws):
    // `input` tapped `tapAt` frames into its cue (its cue's first frame is 0);
    // what came of the blow, and the frame it met the fighter (-1: never).
    struct Answer {
        std::string outcome;  // "landed", "blocked", "parried", "dodged" or "missed"
        int metAt = -1;
    };
    Answer Meet(const std::string& input, int tapAt, float dodgeDistance = -1) {
        Run("spar 1 1.5");
        if (dodgeDistance >= 0) Get<kit::MeleeCombatInput>("Fighter0")->defence.dodgeDistance = dodgeDistance;
        Run("waitfor 5 kit.Sparring1.cue false\nwaitfor 5 kit.Sparring1.cue true");
        using K = kit::FightEvent::Kind;
        const K kinds[] = {K::Landed, K::Blocked, K::Parried, K::Dodged};
        const char* names[] = {"landed", "blocked", "parried", "dodged"};
        int before[4];
        for (int k = 0; k < 4; ++k) before[k] = Count(kinds[k]);
        Answer a{"missed", -1};
        for (int frame = 0; frame < 60; ++frame) {
            if (frame == tapAt && !input.empty()) Tap(input);
            Frames(1);
            for (int k = 0; k < 4 && a.metAt < 0; ++k)
                if (Count(kinds[k]) != before[k]) {
                    a.outcome = names[k];
                    a.metAt = frame;
                }
        }
        return a;
    }
    float Z(const std::string& path) {
        const std::string p = Query("kit." + path + ".position");
        return std::stof(p.substr(p.rfind(' ')));
    }
    const std::string F = "kit.Fighter0.";
    int frame_ = 0;
};

}  // namespace

TEST_F(FightTiming, TheFightersSwingsAnswerAtOnceAndTheComboKeepsEveryTap) {
    struct Row {
        const char* what;
        int frames, most;
    };
    std::vector<Row> rows;

    // A weak attack on a still guard at arm's length, tapped in frame 1.
    Spar("1 1.5 still");
    Tap("RB");
    const int canHurt = At(F + "window", "true") + 1;  // from the next frame's physics
    rows.push_back({"tap to the blade being able to hurt (weak)", canHurt, 8});
    rows.push_back({"tap to the blow landing at arm's length (weak)", At("kit.Sparring1.hits", "1"), 12});
    rows.push_back({"weak swing, start to end", At(F + "attacking", "false") - 1, 30});

    // The cleave.
    Spar("1 1.5 still");
    Tap("RT");
    rows.push_back({"tap to the cleave landing", At("kit.Sparring1.hits", "1"), 30});
    rows.push_back({"cleave, start to end", At(F + "attacking", "false") - 1, 50});

    // A tap in the second frame of each swing: each next blow starts within 18 frames of the last.
    Spar("1 1.5 still");
    Tap("RB");
    Step();
    Tap("RB");
    const int second = At(F + "swings", "2");
    Step();
    Tap("RB");
    const int third = At(F + "swings", "3");
    rows.push_back({"a combo's second blow after its first", second - 1, 18});
    rows.push_back({"its third after its second", third - second, 18});

    for (const Row& r : rows) {
        // FIGHT_TIMINGS=1 shows what was measured.
        if (getenv("FIGHT_TIMINGS")) printf("%s: %d frames (at most %d)\n", r.what, r.frames, r.most);
        EXPECT_GT(r.frames, 0) << r.what << ": never";
        EXPECT_LE(r.frames, r.most) << r.what << ": " << r.frames << " frames";
    }

    // Eight taps in sixteen frames: the first swings, the last is kept and follows.
    Spar("1 1.5 still");
    for (int i = 0; i < 8; ++i) Run("tap RB\nframes 2");
    Run("frames 60");
    EXPECT_EQ(Query(F + "swings"), "2") << "8 taps in 16 frames";
}

TEST_F(FightTiming, AGuardsCueComesTwentyFourFramesOrMoreBeforeItsBladeCanHurt) {
    Spar("1 1.5");
    Run("waitfor 5 kit.Sparring1.cue false\nwaitfor 5 kit.Sparring1.cue true");
    frame_ = 1;  // the cue's first frame
    const int warned = At("kit.Sparring1.window", "true");  // its blade hurts from the next frame on
    if (getenv("FIGHT_TIMINGS")) printf("a guard's cue to its blade able to hurt: %d frames\n", warned);
    EXPECT_GE(warned, 24);
    EXPECT_LE(warned, 36) << "and not so long that it does not press";
}

TEST_F(FightTiming, TheParryTakesABlowThatLandsOneToNineFramesAfterTheBlockWasPressed) {
    const Answer open = Meet("", 0);
    ASSERT_EQ(open.outcome, "landed");
    const int lands = open.metAt;  // frames after the cue's first
    struct Case {
        int before;  // frames before the blow lands that the block is tapped
        const char* outcome;
    };
    for (const Case c : {Case{0, "landed"}, Case{1, "parried"}, Case{9, "parried"}, Case{10, "blocked"}}) {
        const Answer a = Meet("LB", lands - c.before);
        EXPECT_EQ(a.outcome, c.outcome) << "the block tapped " << c.before << " frames before the blow";
        // The blade's sweep meets the body near a frame's edge: the raised guard,
        // or the browser's maths library, can move that meeting by one frame.
        EXPECT_NEAR(a.metAt, lands, 1) << "the blow came when it would have, the block tapped " << c.before
                                       << " frames before";
    }
    // The parried guard reels, and the fighter's next blow is a riposte: twice a blow.
    Meet("LB", lands - 4);
    EXPECT_EQ(Query("kit.Sparring1.state"), "stagger");
    Run("tap RB\nframes 20");
    EXPECT_EQ(Query("kit.Sparring1.health"), "30") << "100 less two blows of 35";
    EXPECT_NE(Query("fight").find("ripostes 1"), std::string::npos) << Query("fight");
}

TEST_F(FightTiming, TheDodgeTakesABlowThatLandsOneToFifteenFramesAfterItBegan) {
    // In place (no step), so the blow comes as it would have.
    const Answer open = Meet("", 0, 0);
    ASSERT_EQ(open.outcome, "landed");
    const int lands = open.metAt;
    struct Case {
        int before;
        const char* outcome;
    };
    for (const Case c : {Case{0, "landed"}, Case{1, "dodged"}, Case{15, "dodged"}, Case{16, "landed"}}) {
        const Answer a = Meet("Dodge", lands - c.before, 0);
        EXPECT_EQ(a.outcome, c.outcome) << "the dodge tapped " << c.before << " frames before the blow";
    }
    // With its step it is out of reach long before the blow comes.
    EXPECT_EQ(Meet("Dodge", lands - 20).outcome, "missed");
}

TEST_F(FightTiming, AKilledGuardLiesOnTheGroundASecondAfterItFallsAndItsSwordLiesFlat) {
    Spar("1 1.4 still");
    EXPECT_GT(std::stof(Query("kit.Sparring1.height")), 1.3f) << "standing, its head is up";
    for (int i = 0; i < 12 && Query("kit.Sparring1.dead") == "false"; ++i) Run("tap RB\nframes 8");
    ASSERT_EQ(Query("kit.Sparring1.dead"), "true");
    Run("wait 1");
    EXPECT_LT(std::stof(Query("kit.Sparring1.height")), 0.5f);
    EXPECT_EQ(Query("kit.Sparring1.state"), "dead");
    // Its sword left its hand and lies on the floor, its blade across.
    engine::GameObject* sword = Find("GuardSwordDropped");
    ASSERT_NE(sword, nullptr);
    EXPECT_LT(sword->transform().worldPosition().y, 0.15f);
    EXPECT_LT(std::abs(sword->transform().worldRotation().rotate({0, 1, 0}).y), 0.3f);
    // And the fighter walks over the body as if it were not there.
    const float from = Z("Fighter0"), body = Z("Sparring1");
    Run("move 0 1\nwait 1.5\nmove 0 0");
    EXPECT_GT(Z("Fighter0"), body + 1.5f) << "from " << from << " past the body at " << body;
}
