// What the fighter's camera shows of a locked fight: the target's head stays
// in sight while the fighter circles it (the camera stands up and to the side
// of the line between them), in the sparring ring, in the castle's first
// fight and in the first duel, measured through `print view` as a script
// would.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "game/menu/Loading.h"
#include "game/state/PlaySession.h"
#include "kit/ai/AIController.h"
#include "support/CircleView.h"

namespace {

using G = GameContants;

class FightView : public testsupport::LevelFixture {
protected:
    void LockAndCircle(const std::string& where) {
        Run("tap LockOn\nframes 2");
        ASSERT_NE(Query("kit.Fighter0.locked"), "none") << where << ": nothing to lock on to";
        for (float side : {1.0f, -1.0f}) {
            testsupport::CircleCount count = testsupport::CircleLockedTarget(Driver(), 5, side);
            RecordProperty(where + (side > 0 ? ".right" : ".left"),
                           std::to_string(count.inSight) + "/" + std::to_string(count.frames) + " in sight, " +
                               std::to_string(count.clear) + " with nothing faded");
            EXPECT_GE(count.share(), 0.95) << where << ": " << count.inSight << " of " << count.frames
                                           << " frames; first miss: " << count.firstMiss;
        }
    }
};

TEST_F(FightView, TheSparringGuardsHeadStaysInSightAsTheFighterCirclesItThreeMetresAway) {
    StartWith(0);
    Run("spar 1 3");
    LockAndCircle("spar");
}

TEST_F(FightView, TheLockedGuardsHeadStaysInSightAsTheFighterCirclesItInTheCastlesFirstFight) {
    StartWith(0);
    EnterAndPlay(0);
    // The bot walks the fighter up to the first guards and draws; then the player's hands.
    Run("autoplay on");
    for (int i = 0; i < 60 * 60 && Query("autoplay").rfind("fighting", 0) != 0; ++i) Frames(1);
    ASSERT_EQ(Query("autoplay").rfind("fighting", 0), 0u) << Query("autoplay");
    Run("autoplay off\nframes 1");
    if (Query("kit.Fighter0.drawn") == "0") Run("tap Weapon\nwait 1");
    LockAndCircle("castle");
}

TEST_F(FightView, TheOpponentsHeadStaysInSightAsTheFighterCirclesItInTheFirstDuel) {
    StartWith(0);
    session().isDungeonModeActivated = true;
    session().currentOpponentPlayer = 1;
    session().currentOpponentOrder = 4;  // the first fighter's first rung
    ChangeSceneThroughLoading(G::SceneNames::GamePlay);
    WaitForScene(0);
    WaitForScene(2);
    Run("wait 6.5\ntap Weapon\nwait 1");
    LockAndCircle("duel");
}

}  // namespace
