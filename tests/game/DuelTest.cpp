// A duel in the arena through the real gameplay scene, as the dungeon menu's
// countdown starts it: the fighter on its spot, the chosen opponent across
// from it facing it and standing still, the six-second count-down with the
// controls hidden, the fight with its health bar and the duel's timer, and a
// real win paying by position and opening the next position of the ladder,
// and the next action leading back to the dungeon panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LevelFixture.h"
#include "game/dungeon/DungeonLoader.h"
#include "game/menu/Loading.h"
#include "game/state/PlaySession.h"
#include "kit/ai/AIController.h"
#include "kit/character/HealthBar.h"

namespace {

using G = GameContants;

// Each test calls StartDuel, which leaves the scene in its count-down, and then ToTheFight, which
// runs frames until the opponent's AI is on. Checks of the count-down belong between the two
// calls.
class Duel : public testsupport::LevelFixture {
protected:
    // Entry 0 is the fighter's own slot and entries 1 to 10 are the ladder's positions, so this
    // status has nothing left to open.
    static constexpr const char* kFullLadder = "1,1,1,1,1,1,1,1,1,1,1";

    // The duel at a ladder position against an opponent index, on its scene's second frame.
    void StartDuel(int position, int opponent, Mode mode) {
        // The session is filled in between the game's start and the scene change, because the
        // gameplay scene sets the duel up from it. Position and opponent are independent here: the
        // position decides pay and time, the opponent is an index into enemiesArray.
        StartWith(0, mode);
        session().isDungeonModeActivated = true;
        session().currentOpponentPlayer = position;
        session().currentOpponentOrder = opponent;
        ChangeSceneThroughLoading(G::SceneNames::GamePlay);
        // Scene 0 is the loading scene and scene 2 the gameplay, so the change is followed through
        // both in turn.
        WaitForScene(0);
        WaitForScene(2);
        Frames(1);
    }
    DungeonLoader& Loader() { return *Get<DungeonLoader>("HUD"); }
    engine::GameObject& Opponent() {
        // Throws when the duel made no opponent, so a test stops with that reason and not on a
        // null pointer.
        engine::GameObject* o = Loader().currentEnemy.get();
        if (!o) throw std::runtime_error("no opponent was made");
        return *o;
    }
    kit::AIController& OpponentAI() { return *Opponent().getComponent<kit::AIController>(); }
    // Child 10 is the fighter's spot in a duel and child 11 the opponent's.
    engine::GameObject& Spot(int i) { return Find("Environments/Dungeon/PlayerAndEnemyPositions")->child(static_cast<size_t>(i)); }
    // Frames until the count-down's "Fight!" is over (six seconds from the scene's start).
    void ToTheFight() {
        // The opponent's AI is enabled when the count-down ends, which makes it the sign to wait
        // for. The limit is seven seconds at 60 frames each, one more than the count-down takes.
        for (int i = 0; i < 7 * 60 && !OpponentAI().enabled(); ++i) Frames(1);
        ASSERT_TRUE(OpponentAI().enabled()) << "the fight did not start";
    }
    // The blow goes through TakeDamage, so the win is reached as in play; ignoring defense keeps
    // the number from being reduced.
    void CutDown(kit::Character& who) {
        kit::Damage blow;
        blow.damageValue = 100000;
        blow.ignoreDefense = true;
        who.TakeDamage(blow);
    }
    // std::stoi throws if the text does not begin with a number, so a label still blank fails the
    // test instead of reading as 0.
    int Shown(const std::string& path) { return std::stoi(Query("text " + path)); }
};

}  // namespace

TEST_F(Duel, TheFighterTakesItsSpotAndTheChosenOpponentFacesItFromTheOther) {
    StartDuel(1, 3, Mode::Medium);
    engine::GameObject& fighter = *Hud().mPlayer.get();
    // Only x and z are compared below; the height on the spot is not part of this check.
    const engine::Vec3 at = fighter.transform().localPosition(), spot = Spot(10).transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, spot.x);
    EXPECT_FLOAT_EQ(at.z, spot.z);
    EXPECT_NEAR(fighter.transform().localEulerAngles().y, Spot(10).transform().localEulerAngles().y, 1e-3);
    bool placedLine = false;
    for (const std::string& line : Engine().log().recent()) placedLine = placedLine || line.find(":x:y:") != std::string::npos;
    EXPECT_TRUE(placedLine) << "the fighter's new position is logged";

    const engine::Vec3 foe = Opponent().transform().worldPosition(), foeSpot = Spot(11).transform().worldPosition();
    EXPECT_NEAR(foe.x, foeSpot.x, 1e-3);
    EXPECT_NEAR(foe.z, foeSpot.z, 1e-3);
    // Both directions are flattened to the ground so that a height difference does not count. For
    // unit vectors a dot product over 0.99 means they are within about 8 degrees of each other.
    engine::Vec3 toFighter = Spot(10).transform().worldPosition() - foe;
    toFighter.y = 0;
    engine::Vec3 facing = Opponent().transform().forward();
    facing.y = 0;
    EXPECT_GT(engine::dot(facing.normalized(), toFighter.normalized()), 0.99f) << "it looks at the fighter's spot";
    // The name tells which entry of enemiesArray the opponent was copied from.
    EXPECT_EQ(Opponent().name(), Loader().enemiesArray[3]->name() + "(Clone)") << "opponent index 3";
    EXPECT_TRUE(Find("Environments/Dungeon")->activeSelf());
    EXPECT_FALSE(Find("Environments/Castle")->activeSelf());
    for (const char* hidden : {"HUD/MiniMapPanel", "CutSceneController"})
        EXPECT_FALSE(Find(hidden)->activeInHierarchy()) << hidden;
}

TEST_F(Duel, TheCountDownHoldsTheOpponentAndHidesTheControlsForSixSecondsThenTheFightStarts) {
    StartDuel(1, 3, Mode::Medium);
    // The panel is looked up only if its counter text is found, so the one assertion below covers
    // both before the loop reads them.
    engine::GameObject* panel = Get<engine::Text>("HUD/CountDownPanel/CounterText") ? Find("HUD/CountDownPanel") : nullptr;
    ASSERT_NE(panel, nullptr);
    const engine::Vec3 foeAt = Opponent().transform().worldPosition();
    // What the panel says at each half second (the scene's first frame is 0).
    const char* expected[] = {"3", "3", "2", "2", "1", "1", "Ready!", "Ready!", "Ready!", "Ready!", "Fight!", "Fight!"};
    // Twelve steps of half a second cover the six seconds, each checked at its start. Step 6 is at
    // 3.0 s, so "Ready!" lasts from 3 to 5 s and "Fight!" takes the last second.
    for (int half = 0; half < 12; ++half) {
        SCOPED_TRACE(half * 0.5);
        EXPECT_TRUE(panel->activeInHierarchy());
        EXPECT_EQ(Query("text HUD/CountDownPanel/CounterText"), expected[half]);
        EXPECT_FALSE(Find("HUD/MoveStick")->activeInHierarchy()) << "the controls stay hidden";
        EXPECT_FALSE(Find("HUD/KillCounter")->activeInHierarchy()) << "a duel counts no kills";
        EXPECT_FALSE(OpponentAI().enabled());
        EXPECT_LT((Opponent().transform().worldPosition() - foeAt).length(), 0.05f) << "the opponent stands still";
        Wait(0.5f);
    }
    // The loop has already used up the six seconds, so this runs just the few frames that may
    // remain.
    ToTheFight();
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_TRUE(Find("HUD/MoveStick")->activeInHierarchy());
    EXPECT_FALSE(Find("HUD/KillCounter")->activeInHierarchy());
    EXPECT_TRUE(Opponent().findChild("HealthBar")->activeSelf()) << "its health bar shows";
    EXPECT_EQ(Query("camera"), "MainCamera");
    Run("expect state.currentGameState 1");
    // The opponent comes on once the fight is on.
    Wait(2.0f);
    EXPECT_GT((Opponent().transform().worldPosition() - foeAt).length(), 0.5f);
}

TEST_F(Duel, TheDuelsTimerIsShownOnMediumAndHardWithTheTimeOfItsPosition) {
    struct Case {
        Mode mode;
        int position;
        int table;  // the level time table's entry
    };
    // Position 1 takes entry 1 of the time table but position 10 takes entry 9, in both modes, so
    // the position cannot be used as the index at the top of the ladder.
    for (const Case& c : {Case{Mode::Medium, 1, 1}, Case{Mode::Medium, 10, 9}, Case{Mode::Hard, 10, 9}}) {
        SCOPED_TRACE("position " + std::to_string(c.position));
        StartDuel(c.position, 0, c.mode);
        Run("expect active HUD/Timer false");
        ToTheFight();
        Run("expect active HUD/Timer true");
        // The first value read in the fight is already one below the table's: an entry of N
        // seconds shows as N - 1.
        EXPECT_EQ(std::stoi(Query("level.time")), G::TimeForLevel(c.table) - 1);
    }
    StartDuel(1, 0, Mode::Easy);
    ToTheFight();
    // Two seconds of fighting would be enough for a timer to show and count if Easy had one.
    Wait(2);
    Run("expect active HUD/Timer false\nexpect level.time 0");
}

TEST_F(Duel, AWonDuelPaysByPositionWithTheTimeBonusAndOpensTheNextPosition) {
    struct Case {
        int position;
        const char* saved;  // nothing saved when empty
        const char* after;
    };
    // From the default ladder a win at position 1 opens position 2, the third entry. At position
    // 10 there is no next position, so the full ladder has to come back unchanged.
    for (const Case& c : {Case{1, "", "1,1,1,0,0,0,0,0,0,0,0"}, Case{10, kFullLadder, kFullLadder}}) {
        SCOPED_TRACE("position " + std::to_string(c.position));
        if (*c.saved) Preset({{"UNLOCK_OPPONENT_STATUS0", std::string(c.saved)}});
        StartDuel(c.position, 0, Mode::Medium);
        // Read before the fight, so that the sum below measures what this win alone paid.
        const int coins = std::stoi(Query("state.coinsInHand"));
        ToTheFight();
        Wait(3);
        CutDown(OpponentAI());
        WaitForDialog("complete");
        const int bonus = Shown("HUD/CompleteDialog/TimeBonus/Value");
        // Position 1 pays 550 and position 10 pays 1000.
        EXPECT_EQ(Shown("HUD/CompleteDialog/LevelBonus/Value"), 500 + 50 * c.position);
        EXPECT_GT(bonus, 0) << "the time left pays on Medium";
        // The bonus depends on the time left, so it is taken from the dialog and the check is that
        // the same amount reached the purse.
        EXPECT_EQ(std::stoi(Query("state.coinsInHand")), coins + 500 + 50 * c.position + bonus);
        // The next action goes back to the dungeon panel for the next duel.
        Wait(1.0f);
        Run("press HUD/CompleteDialog/NextBtn");
        WaitForScene(0);
        WaitForScene(1);
        Wait(1.0f);
        Run("expect active Canvas/MenuRoot/DungeonMenu true\nexpect dungeon.position -1");
        // The status is read after a restart, so it must have been saved and not just held by the
        // running game.
        Restart();
        Run(std::string("expect pref.UNLOCK_OPPONENT_STATUS0 ") + c.after);
    }
}

TEST_F(Duel, AnOpponentIndexOutsideTheElevenFightsOpponentZero) {
    // The opponents are numbered 0 to 10, so 11 is the first index past the end.
    StartDuel(1, 11, Mode::Easy);
    EXPECT_TRUE(Logged("DungeonLoader: there is no opponent 11; opponent 0 fights"));
    EXPECT_EQ(Opponent().name(), Loader().enemiesArray[0]->name() + "(Clone)");
}

TEST_F(Duel, TheOpponentsHealthBarShowsOverItsHeadOnceTheFightStartsAndFollowsItsHealth) {
    StartDuel(1, 3, Mode::Easy);
    kit::HealthBar& bar = *Opponent().findChild("HealthBar")->getComponent<kit::HealthBar>();
    EXPECT_FALSE(bar.isLive()) << "hidden through the count-down";
    ToTheFight();
    Frames(2);
    EXPECT_TRUE(bar.shown) << "the same bar over the head as a guard's, through the fighter's camera";
    EXPECT_EQ(bar.place, engine::WorldBar::Place::World);
    EXPECT_FLOAT_EQ(bar.fraction, 1);
    kit::Damage blow;
    // A quarter of the full health is enough to move the bar clearly without ending the duel.
    blow.damageValue = static_cast<int>(OpponentAI().maxHealth / 4);
    blow.ignoreDefense = true;
    OpponentAI().TakeDamage(blow);
    Frames(1);
    const float left = OpponentAI().currentHealth / OpponentAI().maxHealth;
    // Makes sure the blow landed; otherwise a bar that never moved from full would pass the
    // comparison below.
    ASSERT_LT(left, 0.9f) << OpponentAI().currentHealth << " of " << OpponentAI().maxHealth;
    EXPECT_NEAR(bar.fraction, left, 1e-3);
    // The health is formatted by the same function the query's text is compared with, and the
    // match stops at the bracket, so the place on screen is left open.
    EXPECT_NE(Query("bars").find(Opponent().path() + "/HealthBar health " + app::FormatFloat(left) + " world ("),
              std::string::npos)
        << Query("bars");
}
