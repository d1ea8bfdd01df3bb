// The playing controls of the HUD, laid out for a landscape screen held in
// both hands: the move stick under the left thumb, the fight buttons in an arc
// under the right thumb (the weak attack biggest and nearest), the pause button
// and the extra-buttons drawer in the top-right corner, the kill display and
// the timer along the top edge where a glance finds them.
#include <string>

#include "content/gameplay/GameplayParts.h"
#include "content/mainmenu/MenuFrame.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputButton.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchStick.h"
#include "engine/ui/UiRect.h"
#include "game/level/HUD.h"
#include "game/level/TimeController.h"
#include "game/state/PlaySession.h"

namespace content {

namespace {

// The fight buttons: what the fighter kit reads each as (an input key), and
// where it sits, from the bottom-right corner.
struct FightButton {
    const char* name;
    const char* label;
    const char* key;
    engine::Vec2 offset;
    float size;
};
constexpr FightButton kFightButtons[] = {
    {"WeakAttackBtn", "Attack", "RB", {-130, 130}, 150},
    {"StrongAttackBtn", "Heavy", "RT", {-290, 78}, 110},
    {"BlockBtn", "Block", "LB", {-112, 300}, 110},
    {"ThrowBtn", "Throw", "TR", {-262, 222}, 100},
    {"JumpBtn", "Jump", "Jump", {-424, 66}, 96},
    {"SprintBtn", "Sprint", "Sprint", {-414, 186}, 96},
    {"WeaponBtn", "Sword", "Weapon", {-250, 362}, 90},
    {"LockOnBtn", "Lock", "LockOn", {-112, 428}, 90},
    {"DodgeBtn", "Dodge", "Dodge", {-404, 306}, 96},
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
    for (const FightButton& b : kFightButtons) {
        engine::GameObject& button =
            MakeButton(group, b.name, b.label, {1, 0}, b.offset, {b.size, b.size}, "control_round");
        SetButtonFont(button, b.size > 120 ? 28 : 21);
        if (engine::GameObject* label = button.findChild("Text"))
            label->getComponent<engine::Text>()->color = theme::Parchment;
        button.addComponent<engine::InputButton>().key = b.key;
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

    hud.deathCounter = kills;
    hud.timer = timer;
    hud.extraBtnPanel = extra;
    // The drawer comes last: a duel hides the last control.
    hud.userControls = {stick, fight, pause, extra};
}

}  // namespace content
