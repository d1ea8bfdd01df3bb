// Whole fights, played through the driver as a player plays them: the
// fighter with the loadout of a fresh profile draws its sword, walks up to a
// guard and cuts it down; blocks take what the defence rates say; guards go
// round walls and take turns; the same fight twice comes out the same.
#include <algorithm>

#include "game/level/GamePlayController.h"
#include "kit/ai/AttackTokens.h"
#include "kit/combat/DamageRules.h"
#include "kit/combat/MeleeManager.h"
#include "tests/support/FightFixture.h"

using namespace testsupport;

namespace {
// A fresh profile's fighter: default damage 20 x 50% and the first simple
// sword's 50 x 50% (the saved damage ratio), a block of 30 x 50% plus the
// shield's 50.
constexpr int kFighterBlow = 10 + 25;
constexpr int kFighterBlockRate = 15 + 50;
// A guard: 6 + 9, blocking with 10 + 20.
constexpr int kGuardBlow = 6 + 9;
constexpr int kGuardBlockRate = 10 + 20;
}  // namespace

class FightScenario : public FightFixture {
protected:
    static GuardPlan Guard(engine::Vec3 at, std::function<void(kit::AIController&)> tune = {}) {
        GuardPlan g;
        g.position = at;
        g.tune = std::move(tune);
        return g;
    }
    const std::string F = "kit.Fighters/Fighter0.";
};

TEST_F(FightScenario, TheFighterDrawsWalksToAGuardAndCutsItDownInTheBlowsItsHealthAllows) {
    Plan plan;
    plan.objectives = true;
    plan.guards.push_back(Guard({0, 0, 7}, [](kit::AIController& g) { g.blockChance = 0; }));
    StartArena(plan);
    int deaths = 0;
    Guards()[0]->onDeadCode.push_back([&](engine::GameObject&) { ++deaths; });

    Run("tap Weapon\nwait 1");
    EXPECT_EQ(Query(F + "drawn"), "2");
    kit::AIController& guard = *Guards()[0];
    // Walking up with the sword drawn hurts nobody: the blade cuts only in a swing.
    for (int i = 0; i < 20; ++i) Run(StickTowards(guard.position()) + "\nwait 0.1");
    EXPECT_EQ(guard.hitsTaken(), 0);
    ASSERT_TRUE(FightUntilDown(guard, 30));
    Seconds(3);

    // Every blow that landed dealt the blow's full value; the last one only what was left.
    const int blows = (100 + kFighterBlow - 1) / kFighterBlow;
    EXPECT_EQ(guard.hitsTaken(), blows);
    EXPECT_EQ(guard.blockedHits(), 0);
    EXPECT_EQ(kit::BlowDamage(10, 25, false), kFighterBlow);
    EXPECT_EQ(Fighter().meleeManager()->blowsLanded(), blows);
    EXPECT_EQ(Query("kit.Guards/Guard(Clone).dead"), "true");
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Get<LevelSession>("LevelObjectives")->enemyDiedCounter, 1);
}

TEST_F(FightScenario, ABlockedBlowCostsTheBlowLessTheDefenceRate) {
    // The fighter holds its block in front of a guard that attacks it.
    Plan plan;
    plan.guards.push_back(Guard({0, 0, 7}, [](kit::AIController& g) { g.blockChance = 0; }));
    StartArena(plan);
    Run("tap Weapon\nwait 0.8\nhold LB\nwait 6");
    EXPECT_EQ(Query(F + "blocking"), "true");
    const int blocked = Fighter().blockedHits();
    ASSERT_GE(blocked, 1);
    EXPECT_EQ(Fighter().hitsTaken(), blocked);
    const int taken = kit::DamageTaken(kGuardBlow, true, kFighterBlockRate);
    EXPECT_EQ(taken, 5);
    EXPECT_FLOAT_EQ(Fighter().currentHealth, 200.0f - static_cast<float>(blocked * taken));

    // And the other way round: a guard that always blocks takes the fighter's blow less its rate.
    Plan blocking;
    blocking.guards.push_back(Guard({0, 0, 1.6f}, [](kit::AIController& g) {
        g.blockChance = 1;
        g.blockSeconds = 5;
        g.minAttackCooldown = g.maxAttackCooldown = 60;
    }));
    StartArena(blocking);
    Run("tap Weapon\nwait 1.2");
    kit::AIController& guard = *Guards()[0];
    const int opening = guard.swingsStarted();  // it swung once as the fighter came on; then a minute's rest
    for (int i = 0; i < 30 && guard.hitsTaken() == 0; ++i) {
        Run("tap RB");
        for (int f = 0; f < 18 && guard.hitsTaken() == 0; ++f) Frames(1);
        if (guard.hitsTaken() == 0) Seconds(0.3f);
    }
    ASSERT_EQ(guard.hitsTaken(), 1);
    EXPECT_EQ(guard.blockedHits(), 1);
    EXPECT_FLOAT_EQ(guard.currentHealth, 100.0f - static_cast<float>(kit::DamageTaken(kFighterBlow, true, kGuardBlockRate)));
    // The blow rebounds off the guard's block: the fighter reels a moment, and the guard swings back.
    Frames(2);
    EXPECT_EQ(Query(F + "state"), "stagger");
    Seconds(0.5f);
    EXPECT_GT(guard.swingsStarted(), opening) << "it answers a blocked blow at once, though its cooldown is a minute";
}

TEST_F(FightScenario, EveryKindOfGuardAnnouncesEachBlowTwentyFourFramesOrMoreBeforeItsBladeCanHurt) {
    struct Case {
        content::GuardKind kind;
        bool strong;
        float pace;  // 0: the kind's own
    };
    using content::GuardKind;
    const float fastest = content::DuelOpponentStats(10).attackSpeed;
    for (const Case c : {Case{GuardKind::Guard, false, 0}, Case{GuardKind::Captain, false, 0},
                         Case{GuardKind::RoyalGuard, false, 0}, Case{GuardKind::King, false, 0},
                         Case{GuardKind::King, true, 0}, Case{GuardKind::Guard, false, fastest}}) {
        SCOPED_TRACE(testing::Message() << content::StatsOf(c.kind).name << (c.strong ? " cleave" : " weak swing")
                                        << (c.pace > 0 ? " at the fastest duel pace" : ""));
        Plan plan;
        GuardPlan g = Guard({0, 0, 1.6f}, [c](kit::AIController& ai) {
            ai.blockChance = 0;
            ai.comboChance = 0;
            ai.strongAttackChance = c.strong ? 1 : 0;
            if (c.pace > 0) ai.attackSpeed = c.pace;
        });
        g.kind = c.kind;
        plan.guards.push_back(g);
        StartArena(plan);
        kit::AIController& guard = *Guards()[0];
        int frame = 0, cue = -1, hurts = -1;
        for (; frame < 600 && hurts < 0; ++frame) {
            Frames(1);
            if (cue < 0 && guard.telegraphing()) cue = frame;
            if (cue >= 0 && guard.meleeManager()->attackWindowOpen()) hurts = frame + 1;  // from the next step
        }
        ASSERT_GE(cue, 0);
        ASSERT_GE(hurts, 0);
        EXPECT_GE(hurts - cue, 24);
        EXPECT_EQ(guard.strongSwing(), c.strong);
    }
}

TEST_F(FightScenario, AHeldBlockStopsAGuardsBlowButNotTheHeavierGuardsOnesWhichOnlyAParryOrADodgeAnswers) {
    struct Case {
        content::GuardKind kind;
        bool strong;
        bool blocked;
    };
    using content::GuardKind;
    for (const Case c : {Case{GuardKind::Guard, false, true}, Case{GuardKind::Captain, false, true},
                         Case{GuardKind::Captain, true, false}, Case{GuardKind::King, false, false}}) {
        SCOPED_TRACE(testing::Message() << content::StatsOf(c.kind).name << (c.strong ? " cleave" : " weak swing"));
        Plan plan;
        GuardPlan g = Guard({0, 0, 1.6f}, [c](kit::AIController& ai) {
            ai.blockChance = 0;
            ai.comboChance = 0;
            ai.strongAttackChance = c.strong ? 1 : 0;
        });
        g.kind = c.kind;
        plan.guards.push_back(g);
        StartArena(plan);
        // The guard is on the fighter at once: the blow measured comes once the block is up.
        Run("tap Weapon\nhold LB\nwaitfor 2 " + F + "blocking true");
        const int before = Fighter().hitsTaken();
        for (int i = 0; i < 600 && Fighter().hitsTaken() == before; ++i) Frames(1);
        ASSERT_EQ(Fighter().hitsTaken(), before + 1);
        EXPECT_EQ(Fighter().lastResult().blocked, c.blocked);
        EXPECT_EQ(Fighter().lastDamage().unblockable, !c.blocked);
    }
}

TEST_F(FightScenario, AGuardGoesRoundAWallToReachTheFighterAndNeverThroughIt) {
    Plan plan;
    plan.walls.push_back({{0, 1.5f, 5}, {8, 3, 0.5f}});
    plan.guards.push_back(Guard({0, 0, 10}, [](kit::AIController& g) { g.hearingRange = 20; }));
    StartArena(plan);
    kit::AIController& guard = *Guards()[0];
    float widest = 0;
    bool reached = false;
    for (int frame = 0; frame < 60 * 12 && !reached; ++frame) {
        Frames(1);
        const engine::Vec3 p = guard.position();
        ASSERT_FALSE(std::abs(p.x) < 4 + 0.3f && std::abs(p.z - 5) < 0.25f + 0.3f)
            << "the guard is in the wall at " << p.x << " " << p.z;
        widest = std::max(widest, std::abs(p.x));
        engine::Vec3 to = p - Fighter().position();
        reached = std::hypot(to.x, to.z) < 2.5f;
    }
    EXPECT_TRUE(reached);
    EXPECT_GT(widest, 4.0f);  // round the end of the wall
}

TEST_F(FightScenario, ThreeGuardsNeverSwingAtTheSameInstantAndEachTakesItsTurn) {
    Preset({{"PLAYER_STATES_VALUES0", std::string("100,50,50,50")}});
    Plan plan;
    for (float x : {-2.0f, 0.0f, 2.0f}) plan.guards.push_back(Guard({x, 0, 3}));
    StartArena(plan);
    int most = 0;
    std::vector<int> swings(3, 0);
    std::vector<bool> was(3, false);
    for (int frame = 0; frame < 60 * 15; ++frame) {
        Frames(1);
        int now = 0;
        auto guards = Guards();
        for (size_t i = 0; i < guards.size(); ++i) {
            const bool attacking = guards[i]->isAttacking();
            now += attacking;
            if (attacking && !was[i]) ++swings[i];
            was[i] = attacking;
        }
        most = std::max(most, now);
        if (auto* tokens = Find(FighterPath())->getComponent<kit::AttackTokens>()) {
            ASSERT_LE(tokens->held(), 2);
        }
    }
    EXPECT_LE(most, 2);
    EXPECT_EQ(most, 2) << "two guards may swing together";
    for (int s : swings) EXPECT_GE(s, 2) << "every guard gets its turn";
}

TEST_F(FightScenario, AGuardsBlowLandsHalfASecondAfterItsSwingStartsSoAWatchfulPlayerCanStepAway) {
    Preset({{"PLAYER_STATES_VALUES0", std::string("100,50,50,50")}});
    Plan plan;
    plan.guards.push_back(Guard({0, 0, 1.6f}, [](kit::AIController& g) { g.blockChance = 0; }));
    StartArena(plan);
    kit::AIController& guard = *Guards()[0];
    int frame = 0, started = -1;
    const float health = Fighter().currentHealth;
    for (; frame < 600 && Fighter().currentHealth == health; ++frame) {
        if (started < 0 && guard.isAttacking()) started = frame;
        Frames(1);
    }
    ASSERT_GE(started, 0);
    const float windUp = static_cast<float>(frame - started) / 60.0f;
    EXPECT_GE(windUp, 0.45f);
    EXPECT_LE(windUp, 0.65f);

    // Seeing the next one come, the fighter steps back out of reach and takes nothing.
    const float before = Fighter().currentHealth;
    for (int i = 0; i < 600 && !guard.windingUp(); ++i) Frames(1);
    ASSERT_TRUE(guard.windingUp());
    Run("move 0 -1\nwait 0.9\nmove 0 0");
    EXPECT_GE(Fighter().currentHealth, before - 0.01f);
}

TEST_F(FightScenario, ABlowThatLandsDuringAGuardsWindUpStopsItsSwing) {
    Plan plan;
    plan.guards.push_back(Guard({0, 0, 1.55f}, [](kit::AIController& g) { g.blockChance = 0; }));
    StartArena(plan);
    Run("tap Weapon\nwait 1");
    kit::AIController& guard = *Guards()[0];
    const float health = Fighter().currentHealth;
    for (int i = 0; i < 600 && !guard.windingUp(); ++i) Frames(1);
    ASSERT_TRUE(guard.windingUp());
    Run("tap RB\nwait 0.8");
    EXPECT_EQ(guard.hitsTaken(), 1);
    EXPECT_FALSE(guard.isAttacking());
    EXPECT_FLOAT_EQ(Fighter().currentHealth, health);
}

TEST_F(FightScenario, APressAtAnyMomentOfASwingIsKeptAndTheNextSwingFollows) {
    for (float pressAfter : {0.03f, 0.15f, 0.3f}) {
        StartArena({});
        Run("tap Weapon\nwait 1\ntap RB");
        Seconds(pressAfter);
        Run("tap RB\nwait 1.2");
        EXPECT_EQ(Query(F + "swings"), "2") << "pressed after " << pressAfter << " s";
        EXPECT_EQ(Query(F + "attacking"), "false");
    }
}

TEST_F(FightScenario, TheSameScriptedFightRunTwicePrintsTheSameHealths) {
    auto fight = [&] {
        Plan plan;
        for (float x : {-1.5f, 1.5f}) plan.guards.push_back(Guard({x, 0, 5}));
        StartArena(plan);
        Run("tap Weapon\nwait 1\nmove 0 0.8\nwait 0.8\nmove 0 0");
        for (int i = 0; i < 25; ++i) {
            Run(i % 5 == 4 ? "hold LB\nwait 0.6\nrelease LB" : "tap RB\nwait 0.35");
            Run("print " + F + "health\nprint kit.Guards/Guard(Clone).health\nprint " + F + "position");
        }
        return DriverOutput();
    };
    const std::string first = fight();
    const std::string second = fight();
    EXPECT_NE(first.find("health = "), std::string::npos);
    EXPECT_EQ(first, second);
}
