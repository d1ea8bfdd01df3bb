// A player who presses anything: random buttons, sliders, back keys, waits and
// trips to the background, from the main menu into every panel and whatever a
// button leads to (levels, duels, ads). Fixed seeds, so a failure repeats; the
// same run goes under the sanitizers in CI. After every action the state the
// game reads is in range; quitting from the exit panel starts the game again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"
#include "support/GameFixture.h"

namespace {

using G = GameContants;

// Drives the real game with a seeded stream of random actions and checks the shared session after
// each one. Play starts the game, then loops: draw an action, perform it, run one frame, check the
// ranges, and start again if the game asked to quit. Live gathers the buttons and sliders anew for
// each draw, since an action may change the scene and leave older pointers dangling. All choices
// come from one generator, so adding, removing or reordering a draw changes everything that
// follows for that seed.
class Monkey : public testsupport::GameFixture {
protected:
    template <class T>
    std::vector<T*> Live() {
        std::vector<T*> out;
        for (auto& c : Engine().liveComponents())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    // Uses EXPECT throughout, so one bad action reports every value that is out of range. The
    // upper bounds are the last valid index of each kind; only the opponent may also be -1.
    void ExpectSaneState(const std::string& after) {
        SCOPED_TRACE(after);
        EXPECT_GE(session().coinsInHand, 0);
        EXPECT_GE(session().spinInHand, 0);
        EXPECT_TRUE(session().UnlockedLevel >= 0 && session().UnlockedLevel < G::Total_Levels) << session().UnlockedLevel;
        EXPECT_TRUE(session().currentLevel >= 0 && session().currentLevel < G::Total_Levels) << session().currentLevel;
        EXPECT_TRUE(session().currentPlayer >= 0 && session().currentPlayer < G::Total_Players) << session().currentPlayer;
        EXPECT_TRUE(session().currentOpponentPlayer >= -1 && session().currentOpponentPlayer <= 10) << session().currentOpponentPlayer;
        EXPECT_TRUE(session().currentSimpleSword >= 0 && session().currentSimpleSword <= 4);
        EXPECT_TRUE(session().currentKatanaSword >= 0 && session().currentKatanaSword <= 3);
        EXPECT_TRUE(session().currentShuriken >= 0 && session().currentShuriken <= 2);
        EXPECT_TRUE(session().currentShield >= 0 && session().currentShield <= 1);
        const float scale = Engine().time().timeScale();
        EXPECT_TRUE(scale >= 0 && scale <= 1) << scale;
    }

    void Play(unsigned seed, int actions) {
        // Set before StartGame, so that the game's own randomness starts from the same seed as the
        // actions.
        options.seed = seed;
        StartGame();
        std::mt19937 rng(seed);
        // The remainder is used instead of a standard distribution, whose results may differ
        // between library implementations, while mt19937 gives the same numbers everywhere. n must
        // be above zero, so callers check for empty lists first.
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        for (int i = 0; i < actions; ++i) {
            std::string did;
            // Out of ten draws, four press a button, one each slides, goes back, changes the panel
            // or pauses, and the last two let time pass.
            switch (pick(10)) {
                case 0:
                case 1:
                case 2:
                case 3: {
                    auto buttons = Live<engine::Button>();
                    if (buttons.empty()) break;
                    engine::Button* b = buttons[static_cast<size_t>(pick(static_cast<int>(buttons.size())))];
                    // The path is taken before the press, because the press may remove the button
                    // or its whole scene.
                    did = "press " + b->gameObject().path();
                    b->press();
                    break;
                }
                case 4: {
                    auto sliders = Live<engine::Slider>();
                    if (sliders.empty()) break;
                    engine::Slider* s = sliders[static_cast<size_t>(pick(static_cast<int>(sliders.size())))];
                    // pick(101) gives 0 to 100, so both ends of the slider can be reached: on a
                    // range of 0 to 1, a draw of 25 slides to 0.25.
                    const float v = s->minValue + (s->maxValue - s->minValue) * static_cast<float>(pick(101)) / 100.0f;
                    did = "slide " + s->gameObject().path() + " " + std::to_string(v);
                    s->slide(v);
                    break;
                }
                case 5: did = "key Escape"; Run("key Escape"); break;
                case 6:
                    did = "call HeaderMenuController.ChangeMenuTitle";
                    // The navigator is only called in scene 1, the main menu; elsewhere this
                    // action does nothing but the frame below. Panels run from 1 to 16, and a draw
                    // of 11 is skipped.
                    if (Engine().scenes().activeIndex() == 1) {
                        int panel = 1 + pick(16);
                        if (panel != 11) Run("call HeaderMenuController.ChangeMenuTitle " + std::to_string(panel));
                    }
                    break;
                case 7: did = "pause/resume"; Run("pause\nframes 2\nresume"); break;
                default: {
                    const int frames = 1 + pick(90);
                    did = "frames " + std::to_string(frames);
                    Run("frames " + std::to_string(frames));
                    break;
                }
            }
            // Gives the action a frame to take effect before its result is checked.
            Run("frames 1");
            // MONKEY_TRACE=1 lists every action, to replay a failure by hand.
            if (std::getenv("MONKEY_TRACE")) std::fprintf(stderr, "%d scene %d %s\n", i, Engine().scenes().activeIndex(), did.c_str());
            ExpectSaneState("action " + std::to_string(i) + ": " + did);
            // Stops at the first bad action, so that its trace is not buried under failures that
            // follow from it.
            if (::testing::Test::HasFailure()) return;
            if (Engine().quitRequested()) StartGame();  // the exit panel's yes
        }
    }
};

TEST_F(Monkey, RandomPlayFromSeveralSeedsKeepsEveryValueInRange) {
    for (unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play(seed, 250);
        // The return inside Play ends only that seed's run, so the remaining seeds are stopped
        // here.
        if (HasFailure()) return;
    }
}

}  // namespace
