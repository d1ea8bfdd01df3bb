#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Text.h"
#include "game/wheel/FortuneWheelManager.h"

namespace content {

// The fortune wheel (menu state _free_spin).
//
// The wheel artwork ("wheel") has eight 45-degree sectors. The renderer turns
// the Circle image by its z angle, counter-clockwise positive; with z = s the
// sector under the top pointer is the one at angle -s from the top of the
// unturned picture. A spin stops at s = -(a mod 360) for its sector angle a, so
// each award must be drawn centred at a, counter-clockwise from the top:
//     0 (top)     1 spin
//    45           1000 coins
//    90 (left)    nothing
//   135           video ad for 1 spin
//   180 (bottom)  2 spins
//   225           2000 coins
//   270 (right)   nothing
//   315           video ad for 2 spins
// Sector edges lie 22.5 degrees either side of those angles, so the pointer
// always rests on a sector's middle.
engine::GameObject& BuildFreeSpinMenuPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "FreeSpinMenu", false);

    const engine::Vec2 centre{0.5f, 0.5f};
    const engine::Vec2 wheelAt{-170, -30};
    const engine::Vec2 wheelSize{440, 440};
    engine::GameObject& fake = MakeImage(panel, "fakeCircle", "wheel", centre, wheelAt, wheelSize);
    engine::GameObject& circle = MakeImage(panel, "Circle", "wheel", centre, wheelAt, wheelSize);
    circle.setActive(false);  // the still picture stands in until the first spin
    MakeImage(panel, "Pointer", "wheel_pointer", centre, {wheelAt.x, wheelAt.y + wheelSize.y / 2 + 14}, {56, 64});

    const float column = 330;
    MakeLabel(panel, "SpinsLabel", "SPINS", centre, {column, 150}, {260, 40}, 28);
    engine::GameObject& counter =
        MakeLabel(panel, "SpinCounterTxt", "0", centre, {column, 100}, {260, 60}, 48, theme::Gold);
    engine::GameObject& spinBtn = MakeButton(panel, "SpinBtn", "SPIN", centre, {column, 10}, {240, 84});
    Bind(spinBtn, panel, "FortuneWheelManager", "StartSpin");

    // The offer of a free spin for watching a video ad. Its child "Text" is the
    // wheel's "OR  n" chance text, kept up to date by the wheel but not drawn:
    // the number is no amount the offer pays, so the button says what it pays.
    engine::GameObject& offer =
        MakeButton(panel, "FreeSpinOffer", "OR  2", centre, {column, -110}, {240, 84}, "button_video");
    Bind(offer, panel, "FortuneWheelManager", "WatchVideoToGetFreeSpin");
    offer.findChild("Text")->getComponent<engine::Text>()->setEnabled(false);
    MakeLabel(offer, "PaysText", "+1 Spin", {0.5f, 0.5f}, {26, 0}, {160, 50}, 30, theme::Ink);

    auto& wheel = panel.addComponent<FortuneWheelManager>();
    wheel.Circle = circle;
    wheel.fakeCircle = fake;
    wheel.spinCounterTxt = *counter.getComponent<engine::Text>();
    wheel.extraChanceToGetFreeSpin = *offer.findChild("Text")->getComponent<engine::Text>();
    wheel.spinBtn = spinBtn;
    return panel;
}

}  // namespace content
