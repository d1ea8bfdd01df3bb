// The on-screen controls (a button that is an input key, the move stick) and
// the animator's drawer slide and opening size.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputButton.h"
#include "engine/ui/TouchStick.h"
#include "engine/ui/UiRect.h"

using enginetest::EngineTest;

namespace {

// Set while the scene is being built and owned by that scene, so it is good only until the next
// scene takes its place.
engine::GameObject* gControl = nullptr;

class UiControls : public EngineTest {
protected:
    // Builds a scene with one control under a canvas that fills the screen. The dress function
    // runs inside the scene's builder, so the components it adds are there from the start; the
    // reference can be returned because the builder has run by the time StartScene comes back.
    engine::GameObject& Control(std::function<void(engine::GameObject&)> dress) {
        StartScene([dress](engine::Scene& s) {
            engine::GameObject& canvas = s.createRoot("Canvas");
            canvas.addComponent<engine::UiRect>().fill();
            gControl = &canvas.createChild("Control");
            dress(*gControl);
        });
        return *gControl;
    }
    engine::Input& In() { return eng->input(); }
};

}  // namespace

TEST_F(UiControls, AnInputButtonTapsItsKeyWhenPressedAndHoldsItWhileHeld) {
    engine::GameObject& block = Control([](engine::GameObject& o) {
        o.addComponent<engine::Button>();
        o.addComponent<engine::InputButton>().key = "LB";
    });
    ASSERT_TRUE(block.getComponent<engine::Button>()->press());
    // The tap reaches the input with the next frame, is down for that one frame, and is up again
    // in the one after.
    Frames(1);
    EXPECT_TRUE(In().getKeyDown("LB"));
    Frames(1);
    EXPECT_FALSE(In().getKey("LB")) << "a press is a tap";

    auto* control = block.getComponent<engine::InputButton>();
    ASSERT_TRUE(control->hold());
    // Three frames are longer than a tap lasts, so the key can be down only because it is held.
    Frames(3);
    EXPECT_TRUE(In().getKey("LB"));
    control->release();
    Frames(1);
    EXPECT_TRUE(In().getKeyUp("LB"));

    // Held as it vanishes (a dialog takes the controls away): the key lets go.
    control->hold();
    // Lets the hold take effect first, so that hiding the block has a held key to let go.
    Frames(1);
    block.setActive(false);
    Frames(1);
    EXPECT_FALSE(In().getKey("LB"));
    EXPECT_FALSE(control->hold()) << "a hidden control cannot be held";
    // Shown again, so that the interactable flag is the only thing left that can refuse the hold.
    block.setActive(true);
    block.getComponent<engine::Button>()->interactable = false;
    EXPECT_FALSE(control->hold()) << "nor one that is not interactable";
}

TEST_F(UiControls, TheMoveStickGivesTheDirectionFromItsCentreUpToItsRadius) {
    engine::GameObject& stick = Control([](engine::GameObject& o) {
        o.addComponent<engine::UiRect>().place({0, 0}, {200, 200}, {200, 200});
        o.addComponent<engine::TouchStick>();
        o.createChild("Knob").addComponent<engine::UiRect>().place({0.5f, 0.5f}, {0, 0}, {80, 80});
    });
    auto* s = stick.getComponent<engine::TouchStick>();
    struct Case { engine::Vec2 at; float x, y; };
    // The stick's centre is at (200, 200) and its radius is 100. A drag to x 250 gives 50 / 100 =
    // 0.5, and one to x 500 is held at 1. At (300, 300) the offset is about 141 long, so it is
    // shortened to length 1, giving 0.7071 on each axis and not 1.
    for (const Case& c : {Case{{250, 200}, 0.5f, 0}, Case{{200, 100}, 0, -1}, Case{{500, 200}, 1, 0},
                          Case{{300, 300}, 0.70710678f, 0.70710678f}}) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        ASSERT_TRUE(s->dragTo(c.at));
        EXPECT_NEAR(In().getAxis("Horizontal"), c.x, 1e-5);
        EXPECT_NEAR(In().getAxis("Vertical"), c.y, 1e-5);
    }
    // Relies on the diagonal drag being the last case: the knob follows the limited direction, not
    // the finger, scaled by the radius and knobTravel.
    EXPECT_NEAR(stick.child(0).transform().localPosition().x, 0.70710678f * 100 * s->knobTravel, 1e-3);
    s->release();
    EXPECT_EQ(In().getAxis("Horizontal"), 0);
    EXPECT_EQ(In().getAxis("Vertical"), 0);
    EXPECT_EQ(stick.child(0).transform().localPosition(), (engine::Vec3{}));

    s->dragTo({300, 200});
    stick.setActive(false);
    EXPECT_EQ(In().getAxis("Horizontal"), 0) << "hiding the stick lets go";
    std::string why;
    EXPECT_FALSE(s->dragTo({300, 200}, &why));
    EXPECT_EQ(why, "the stick is hidden");
}

TEST_F(UiControls, ASlideAnimatorMovesItsObjectOutWhileItsBoolIsSetAndBackHome) {
    engine::GameObject& drawer = Control([](engine::GameObject& o) {
        // Home is not zero, so the slide has to be relative to it: out is 10 - 120 = -110.
        o.transform().setLocalPosition({10, 0, 0});
        auto& a = o.addComponent<engine::Animator>();
        a.clip = engine::Animator::Clip::Slide;
        a.slideParameter = "isComeOutside";
        a.slideBy = {-120, 0};
        a.openSeconds = 0.25f;
    });
    auto* a = drawer.getComponent<engine::Animator>();
    a->setBool("isComeOutside", true);
    Frames(6);  // 0.1 s: on its way
    float x = drawer.transform().localPosition().x;
    EXPECT_LT(x, 10);
    EXPECT_GT(x, -110);
    // Six frames make 0.1 s, so the slide of 0.25 s takes 15. These twelve bring the total to 18,
    // past the end, where the drawer must stop exactly at its goal.
    Frames(12);
    EXPECT_FLOAT_EQ(drawer.transform().localPosition().x, -110);
    a->setBool("isComeOutside", false);
    Frames(18);
    EXPECT_FLOAT_EQ(drawer.transform().localPosition().x, 10);
}

TEST_F(UiControls, ABoxPutAwayAtNoSizeOpensToItsOpeningSize) {
    engine::GameObject& box = Control([](engine::GameObject& o) {
        // With a size of zero there is nothing to scale up, so the size to open to must come from
        // openSize.
        o.addComponent<engine::UiRect>().place({0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& a = o.addComponent<engine::Animator>();
        a.clip = engine::Animator::Clip::ShowClose;
        a.openSeconds = 0.3f;
        a.openSize = engine::Vec2{400, 100};
    });
    // Opening takes 0.3 s, or 18 frames, so nine give half of 400. No bool is set: the box opens
    // by itself.
    Frames(9);  // halfway
    EXPECT_NEAR(box.getComponent<engine::UiRect>()->size().x, 200, 1);
    Frames(12);
    // After 21 frames the opening is over and the size must be exact, with no remainder from the
    // last step.
    EXPECT_EQ(box.getComponent<engine::UiRect>()->size(), (engine::Vec2{400, 100}));
}
