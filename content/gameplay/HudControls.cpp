// The playing controls of the HUD, laid out for a landscape screen held in
// both hands: the move stick under the left thumb, the fight buttons in two
// arcs round the attack button under the right thumb (the attack biggest and
// nearest; the heavy blow, the dodge and the block next to it; the jump, the
// run, the throw, the sword and the lock-on a reach further), all kept off the
// middle of the picture where the fight stands; the pause button and the
// extra-buttons drawer in the top-right corner, the kill display and the timer
// along the top edge where a glance finds them.
//
// Each fight button is a round plate with an icon (no words), a cooldown ring
// and a badge that says why it is greyed (FightButtons keeps them). They are
// at least kLeastButton reference pixels across: 9 mm on a phone whose screen
// the picture fills, 1280 reference pixels to some 12 to 13 cm.
#include <string>

#include "content/gameplay/GameplayParts.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputButton.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchStick.h"
#include "engine/ui/UiRect.h"
#include "game/level/FightButtons.h"
#include "game/level/HUD.h"
#include "game/level/TimeController.h"
#include "game/state/PlaySession.h"

namespace content {

namespace {

constexpr float kLeastButton = 96;

// The fight buttons: what the fighter kit reads each as (an input key), its
// icon, and where its centre sits from the bottom-right corner.
struct FightButton {
    const char* name;
    const char* icon;  // the icon sprite is "icon_" + icon; the weapon button's face is its own
    const char* key;
    engine::Vec2 offset;
    float size;
    bool ring;  // it has a cooldown ring
};
constexpr FightButton kFightButtons[] = {
    {"WeakAttackBtn", "sword", "RB", {-120, 135}, 140, false},
    {"StrongAttackBtn", "heavy", "RT", {-275, 94}, 100, false},
    {"DodgeBtn", "dodge", "Dodge", {-259, 215}, 100, true},
    {"BlockBtn", "block", "LB", {-161, 290}, 100, false},
    {"JumpBtn", "jump", "Jump", {-375, 62}, kLeastButton, false},
    {"SprintBtn", "sprint", "Sprint", {-379, 190}, kLeastButton, false},
    {"ThrowBtn", "throw", "TR", {-323, 305}, 100, true},
    {"WeaponBtn", "weapon", "Weapon", {-219, 381}, 100, false},
    {"LockOnBtn", "lock", "LockOn", {-130, 460}, 100, false},
};

engine::GameObject& MakeMoveStick(engine::GameObject& hudObject) {
    engine::GameObject& stick = MakeImage(hudObject, "MoveStick", "stick_base", {0, 0}, {190, 190}, {270, 270});
    stick.addComponent<engine::TouchStick>();
    MakeImage(stick, "Knob", "stick_knob", {0.5f, 0.5f}, {0, 0}, {116, 116});
    return stick;
}

engine::GameObject& MakeFightButtons(engine::GameObject& hudObject) {
    engine::GameObject& group = hudObject.createChild("ActionButtons");
    group.addComponent<engine::UiRect>().fill();
    auto& faces = group.addComponent<FightButtons>();
    for (const FightButton& b : kFightButtons) {
        const std::string icon = b.icon;
        const bool ownFace = icon == "weapon";
        engine::GameObject& button = MakeButton(group, b.name, "", {1, 0}, b.offset, {b.size, b.size},
                                                ownFace ? "weapon_sheathed" : "control_round");
        button.addComponent<engine::InputButton>().key = b.key;
        if (!ownFace) MakeImage(button, "Icon", "icon_" + icon, {0.5f, 0.5f}, {0, 0}, {b.size * 0.64f, b.size * 0.64f});
        FightButtons::Control control(b.key, icon, button);
        if (b.ring) {
            auto& ring = *MakeImage(button, "Ring", "cooldown_ring", {0.5f, 0.5f}, {0, 0}, {b.size, b.size}, theme::Gold)
                              .getComponent<engine::Image>();
            ring.fill = engine::Image::Fill::Radial;
            ring.setEnabled(false);
            control.ring = ring;
        }
        auto& hint = *MakeImage(button, "Hint", "hint_stamina", {1, 1}, {-b.size * 0.19f, -b.size * 0.19f},
                                {b.size * 0.38f, b.size * 0.38f})
                          .getComponent<engine::Image>();
        hint.setEnabled(false);
        control.hint = hint;
        faces.controls.push_back(std::move(control));
    }
    return group;
}

engine::GameObject& MakePauseButton(engine::GameObject& hudObject, engine::GameObject& target) {
    engine::GameObject& pause = MakeButton(hudObject, "PauseBtn", "", {1, 1}, {-62, -58}, {92, 92}, "icon_pause");
    Bind(pause, target, "HUD", "showLevelPausedDialogWithDelay", 0.0f);
    return pause;
}

// A drawer at the right edge: only its tab shows until the tab slides it out.
engine::GameObject& MakeExtraButtonsPanel(engine::GameObject& hudObject, engine::GameObject& target) {
    constexpr float kWidth = 116;
    engine::GameObject& panel =
        MakeImage(hudObject, "ExtraButtonsPanel", "panel", {1, 1}, {kWidth / 2 + 4, -172}, {kWidth, 130});
    auto& slide = panel.addComponent<engine::Animator>();
    slide.clip = engine::Animator::Clip::Slide;
    slide.slideParameter = "isComeOutside";
    slide.slideBy = {-(kWidth + 8), 0};
    slide.openSeconds = 0.25f;

    engine::GameObject& tab = MakeButton(panel, "ExtraButtonsTab", "", {0, 0.5f}, {-32, 0}, {60, 92}, "arrow_left");
    Bind(tab, target, "HUD", "ShowHideExtraButtonsPanel");
    engine::GameObject& camera =
        MakeButton(panel, "CameraBtn", "", {0.5f, 0.5f}, {0, 10}, {86, 86}, "icon_camera");
    Bind(camera, target, "HUD", "ToggleCameraState");
    MakeLabel(panel, "CameraLabel", "Camera", {0.5f, 0}, {0, 20}, {110, 24}, 18);
    return panel;
}

// A strip at the top edge with an icon and a number; the number is child 0,
// where the HUD and the timer write.
engine::GameObject& MakeTopCounter(engine::GameObject& hudObject, std::string name, std::string icon,
                                   engine::Vec2 offset, std::string text) {
    engine::GameObject& strip = MakeImage(hudObject, std::move(name), "banner", {0, 1}, offset, {196, 62});
    engine::GameObject& label = MakeLabel(strip, "Text", std::move(text), {0.5f, 0.5f}, {22, 0}, {130, 50}, 30);
    label.getComponent<engine::Text>()->bold = true;
    MakeImage(strip, "Icon", std::move(icon), {0, 0.5f}, {34, 0}, {44, 44});
    return strip;
}

}  // namespace

void BuildHudControls(engine::GameObject& hudObject, HUD& hud) {
    // In a level with items the kill display keeps this text until the first kill.
    const int level = session().currentLevel;
    const int required =
        level >= 0 && level < GameContants::Total_Levels ? GameContants::Enemy_Death_Required_Counter[static_cast<size_t>(level)] : 0;
    engine::GameObject& kills = MakeTopCounter(hudObject, "KillCounter", "icon_skull", {126, -48},
                                               "0/" + std::to_string(required));
    engine::GameObject& timer = MakeTopCounter(hudObject, "Timer", "icon_hourglass", {640, -48}, "");
    auto& clock = timer.addComponent<TimeController>();
    clock.time = *timer.child(0).getComponent<engine::Text>();
    // Its running out fails the level.
    if (LevelSession* level = hud.levelSession.get()) clock.mLevelSession = *level;
    // Easy never starts the countdown, so this is the time bonus there: none.
    clock.timeRemaining = 0;
    timer.setActive(false);

    engine::GameObject& stick = MakeMoveStick(hudObject);
    engine::GameObject& fight = MakeFightButtons(hudObject);
    engine::GameObject& pause = MakePauseButton(hudObject, hudObject);
    engine::GameObject& extra = MakeExtraButtonsPanel(hudObject, hudObject);

    // The stick and the pause button are on the HUD's list of controls too, as the driver shows them.
    auto& faces = *fight.getComponent<FightButtons>();
    faces.controls.insert(faces.controls.begin(), FightButtons::Control("", "stick", stick));
    faces.controls.push_back(FightButtons::Control("", "pause", pause));

    hud.deathCounter = kills;
    hud.timer = timer;
    hud.extraBtnPanel = extra;
    // The drawer comes last: a duel hides the last control.
    hud.userControls = {stick, fight, pause, extra};
}

}  // namespace content
