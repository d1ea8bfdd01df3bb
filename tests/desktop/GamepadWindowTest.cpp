// A gamepad in the window: a virtual SDL game controller plugged in while the
// fight runs, played with its sticks and buttons, and pulled out mid-block.
#ifdef BLADEKEEP_HAS_DESKTOP
#include "DesktopFixture.h"
#include "app/desktop/GamepadInput.h"
#include "tests/support/FightArena.h"

namespace {

using namespace desktoptest;

TEST(GamepadMapping, StickDeadZoneAndTheKitsButtonNames) {
    struct Case {
        float raw, want;
    };
    // The 0.61 row tells a rescaled stick from a merely clipped one: clipping would pass 0.61
    // through, while stretching what lies beyond the dead zone over the full range gives about
    // 0.5. Full tilt must still reach 1 either way.
    for (Case c : {Case{0, 0}, Case{0.2f, 0}, Case{-0.2f, 0}, Case{1, 1}, Case{-1, -1}, Case{0.61f, 0.5f}}) {
        EXPECT_NEAR(app::desktop::WithDeadZone(c.raw), c.want, 0.01) << c.raw;
    }
    EXPECT_GT(app::desktop::WithDeadZone(0.23f), 0) << "just past the dead zone moves";
    EXPECT_EQ(app::desktop::GamepadButtonName(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), "RB");
    EXPECT_EQ(app::desktop::GamepadButtonName(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), "LB");
    EXPECT_EQ(app::desktop::GamepadButtonName(SDL_CONTROLLER_BUTTON_A), "A");
    EXPECT_EQ(app::desktop::GamepadButtonName(SDL_CONTROLLER_BUTTON_Y), "Y");
    // Start goes by a key's name rather than a pad's, and Guide below has an empty name.
    EXPECT_EQ(app::desktop::GamepadButtonName(SDL_CONTROLLER_BUTTON_START), "Escape");
    EXPECT_EQ(app::desktop::GamepadButtonName(SDL_CONTROLLER_BUTTON_GUIDE), "");
}

class GamepadWindowTest : public DesktopTest {
protected:
    // Returns only the value of a printed line: "x.drawn = 0" gives "0". Text without " = " comes
    // back whole, so an error message reaches the failing expectation.
    std::string Print(const std::string& what) {
        // Emptied first, or the search below could stop at the " = " of an earlier command's
        // output.
        out_.str("");
        Run("print " + what);
        std::string s = out_.str();
        while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
        size_t eq = s.find(" = ");
        return eq == std::string::npos ? s : s.substr(eq + 3);
    }
    engine::Vec3 Position(const std::string& character) {
        std::istringstream in(Print(character + ".position"));
        engine::Vec3 p;
        in >> p.x >> p.y >> p.z;
        return p;
    }
    // Sets the button and runs two frames so the game can see the change. The button stays as set,
    // so a tap takes two calls, down and then up.
    void Press(SDL_Joystick* pad, SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(pad, b, down ? 1 : 0);
        Run("frames 2");
    }
};

TEST_F(GamepadWindowTest, APadPluggedInMidFightMovesDrawsSwingsBlocksAndLetsGoWhenPulledOut) {
    auto& scenes = app_->engine().scenes();
    scenes.registerBuilder(7, "Arena", [](engine::Scene& s) { testsupport::BuildArena(s, {}); });
    scenes.loadScene(7);
    Run("frames 2");
    front_->setPlayerInput(true);
    const std::string fighter = "kit.Fighters/Fighter0";

    // Gives a device index, negative on failure. Opening and detaching both go by this index,
    // while the sticks and buttons are set through the opened handle.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    Run("frames 2");

    engine::Vec3 start = Position(fighter);
    // SDL's vertical stick axis grows downwards, so forward is negative.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed forward
    Run("wait 1");
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    Run("frames 3");
    EXPECT_GT(engine::distance(Position(fighter), start), 1.0f) << "the left stick walks the fighter";
    // Time to come to rest before the spot is noted; the next wait then measures only drift.
    Run("wait 0.5");
    engine::Vec3 stopped = Position(fighter);
    Run("wait 0.3");
    EXPECT_LT(engine::distance(Position(fighter), stopped), 0.05f) << "a stick let go leaves the fighter standing";

    Press(pad, SDL_CONTROLLER_BUTTON_Y, true);
    Press(pad, SDL_CONTROLLER_BUTTON_Y, false);
    Run("wait 1.2");
    EXPECT_NE(Print(fighter + ".drawn"), "0") << "Y draws the sword";
    // Noted before the tap, so the check needs a change and not a particular count.
    std::string swings = Print(fighter + ".swings");
    Press(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    Press(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    Run("wait 0.8");
    EXPECT_NE(Print(fighter + ".swings"), swings) << "RB swings";

    // Never released by the test: only pulling the pad out can end this block.
    Press(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    Run("frames 4");
    EXPECT_EQ(Print(fighter + ".blocking"), "true") << "LB held blocks";
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    // Past the parry window a block just raised stands for, even tapped.
    Run("frames 12");
    EXPECT_EQ(Print(fighter + ".blocking"), "false") << "a pad pulled out lets its buttons go";
}

}  // namespace
#endif
