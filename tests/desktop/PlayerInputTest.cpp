// The window's pointers: two fingers at once on the move stick and a fight
// button, a finger on the world turning the camera, and clicks that belong to
// the controls rather than to the fight.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <gtest/gtest.h>

#include "app/desktop/PlayerInput.h"
#include "app/desktop/SceneWalk.h"
#include "engine/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputButton.h"
#include "engine/ui/TouchStick.h"
#include "engine/ui/UiRect.h"

namespace {

using app::desktop::PlayerInput;

class PlayerInputTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartScene([](engine::Scene& s) {
            engine::GameObject& canvas = s.createRoot("Canvas");
            canvas.addComponent<engine::UiRect>().fill();
            engine::GameObject& stick = canvas.createChild("MoveStick");
            stick.addComponent<engine::UiRect>().place({0, 0}, {200, 200}, {200, 200});
            stick.addComponent<engine::Image>();
            stick.addComponent<engine::TouchStick>();
            engine::GameObject& block = canvas.createChild("BlockBtn");
            block.addComponent<engine::UiRect>().place({0, 0}, {1100, 200}, {120, 120});
            block.addComponent<engine::Image>();
            block.addComponent<engine::Button>();
            block.addComponent<engine::InputButton>().key = "LB";
        });
        app::desktop::WalkScenes(eng->scenes(), frame);
    }
    // A finger event at a point of the reference frame (the window is 1280 x 720).
    void Finger(Uint32 type, SDL_FingerID id, engine::Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = at.x / 1280.0f;
        e.tfinger.y = 1 - at.y / 720.0f;
        input.handle(e, *front, box, 1, 1, frame, false);
    }
    void Mouse(Uint32 type, engine::Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(720 - at.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = 0;
            e.motion.x = static_cast<int>(at.x);
            e.motion.y = static_cast<int>(720 - at.y);
        }
        input.handle(e, *front, box, 1, 1, frame, false);
    }
    void Frame() {
        input.updateAxes(*front);
        Frames(1);
    }
    PlayerInput input;
    app::desktop::Letterbox box = app::desktop::Letterbox::fit(1280, 720);
    app::desktop::DrawList frame;
};

TEST_F(PlayerInputTest, OneThumbSteersWhileTheOtherHoldsABlock) {
    Finger(SDL_FINGERDOWN, 1, {200, 200});
    // The finger lands on the stick's centre and slides 90 units toward an edge that is 100 away.
    Finger(SDL_FINGERMOTION, 1, {290, 200});
    Finger(SDL_FINGERDOWN, 2, {1100, 200});
    Frame();
    EXPECT_GT(eng->input().getAxis("Horizontal"), 0.8f);
    EXPECT_TRUE(eng->input().getKey("LB"));
    EXPECT_FALSE(eng->input().getKey("Mouse0")) << "a touch on a control is no swing";
    EXPECT_EQ(input.pointersDown(), 2u);

    Finger(SDL_FINGERUP, 2, {1100, 200});
    Frame();
    EXPECT_FALSE(eng->input().getKey("LB"));
    EXPECT_GT(eng->input().getAxis("Horizontal"), 0.8f) << "the stick is still held";
    Finger(SDL_FINGERUP, 1, {290, 200});
    Frame();
    EXPECT_EQ(eng->input().getAxis("Horizontal"), 0);
}

TEST_F(PlayerInputTest, AFingerOnTheWorldTurnsTheCameraByHowFarItMovesEachFrame) {
    Finger(SDL_FINGERDOWN, 3, {640, 500});
    Finger(SDL_FINGERMOTION, 3, {670, 490});
    // Both moves are differences in points with y up: 670 - 640 gives 30 and 490 - 500 gives -10.
    Frame();
    EXPECT_FLOAT_EQ(eng->input().getAxis("Mouse X"), 30);
    EXPECT_FLOAT_EQ(eng->input().getAxis("Mouse Y"), -10);
    Frame();
    EXPECT_EQ(eng->input().getAxis("Mouse X"), 0) << "nothing moved since";
}

TEST_F(PlayerInputTest, TheLeftButtonSwingsOnAClickOverTheWorldAndADragOfItTurnsTheCamera) {
    Mouse(SDL_MOUSEBUTTONDOWN, {1100, 200});
    Frame();
    EXPECT_TRUE(eng->input().getKey("LB")) << "over a control it is the control's";
    EXPECT_FALSE(eng->input().getKey("Mouse0"));
    Mouse(SDL_MOUSEBUTTONUP, {1100, 200});
    // A click over the world: the swing as the button comes up.
    Mouse(SDL_MOUSEBUTTONDOWN, {640, 500});
    Frame();
    EXPECT_FALSE(eng->input().getKey("Mouse0"));
    Mouse(SDL_MOUSEBUTTONUP, {642, 501});
    Frame();
    EXPECT_TRUE(eng->input().getKeyDown("Mouse0"));
    // A drag over the world: the camera turns, and no swing.
    Mouse(SDL_MOUSEBUTTONDOWN, {640, 500});
    Frame();
    Mouse(SDL_MOUSEMOTION, {700, 480});
    Frame();
    EXPECT_FLOAT_EQ(eng->input().getAxis("Mouse X"), 60);
    EXPECT_FLOAT_EQ(eng->input().getAxis("Mouse Y"), -20);
    Mouse(SDL_MOUSEBUTTONUP, {700, 480});
    Frame();
    Frame();
    EXPECT_FALSE(eng->input().getKey("Mouse0"));
    EXPECT_FALSE(eng->input().getKeyDown("Mouse0"));
}

}  // namespace
#endif
