// The HUD's dialogs: a dark backdrop over the playing field and, over it, one
// framed dialog at a time in the menus' look (the rate-us question may stand
// over the complete dialog). Each starts hidden; the HUD shows them.
#include <string>

#include "content/gameplay/GameplayParts.h"
#include "content/mainmenu/MenuFrame.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/level/Dialogs.h"
#include "game/level/HUD.h"

namespace content {

namespace {

// The middle of the parent. Offsets from it grow rightwards and upwards, so a positive y lies
// above the centre.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// A hidden dialog with its frame and heading, centred on the screen.
engine::GameObject& MakeDialog(engine::GameObject& hudObject, std::string name, std::string heading,
                               engine::Vec2 size) {
    engine::GameObject& dialog = MakePanel(hudObject, std::move(name), false);
    MakeImage(dialog, "Frame", "panel", kCentre, {0, 0}, size);
    // The heading follows the frame's height: in a dialog 420 high its centre is at 210 - 52 =
    // 158, and its width leaves 40 free on each side.
    engine::GameObject& title =
        MakeLabel(dialog, "Heading", std::move(heading), kCentre, {0, size.y / 2 - 52}, {size.x - 80, 52}, 36, theme::Gold);
    title.getComponent<engine::Text>()->bold = true;
    return dialog;
}

// The button's action is a HUD operation given as a string, which the compiler can't check.
// Renaming the operation on the HUD means changing the name here as well.
engine::GameObject& MakeDialogButton(engine::GameObject& dialog, std::string name, std::string label, float x, float y,
                                     engine::GameObject& hudObject, std::string op, engine::OpArg arg = {}) {
    engine::GameObject& b = MakeButton(dialog, std::move(name), std::move(label), kCentre, {x, y}, {200, 76});
    SetButtonFont(b, 28);
    Bind(b, hudObject, "HUD", std::move(op), std::move(arg));
    return b;
}

// A row "Level Bonus ... 600" with a coin; its number is the child "Value".
engine::Text& MakeResultRow(engine::GameObject& dialog, std::string name, std::string label, float y,
                            std::string start) {
    engine::GameObject& row = dialog.createChild(std::move(name));
    row.addComponent<engine::UiRect>().place(kCentre, {0, y}, {520, 54});
    MakeImage(row, "Band", "banner", {0.5f, 0.5f}, {0, 0}, {520, 54});
    // The row is 520 wide and its parts must not meet: the caption runs from 20 to 240, the number
    // from 303 to 453 and the coin from 464 to 504.
    engine::GameObject& caption = MakeLabel(row, "Label", std::move(label), {0, 0.5f}, {130, 0}, {220, 44}, 26);
    caption.getComponent<engine::Text>()->align = engine::Text::Align::Left;
    MakeImage(row, "Coin", "coin", {1, 0.5f}, {-36, 0}, {40, 40});
    engine::GameObject& number = MakeLabel(row, "Value", std::move(start), {1, 0.5f}, {-142, 0}, {150, 44}, 30,
                                           theme::Gold);
    auto& txt = *number.getComponent<engine::Text>();
    txt.align = engine::Text::Align::Right;
    txt.bold = true;
    // The caller gets the number's Text, not the row, because the HUD later writes only the
    // figure.
    return txt;
}

// Two columns under their headings: what a key does, for the keyboard and
// mouse and for a gamepad.
void MakeControlsTable(engine::GameObject& dialog) {
    // Placed to clear the pause dialog's buttons: the table runs from -220 to 480 across, the
    // buttons from -456 to -256, and the frame ends at 520.
    engine::GameObject& table = dialog.createChild("Controls");
    table.addComponent<engine::UiRect>().place(kCentre, {130, -20}, {700, 380});
    // Makes one column from a heading and a body of lines, centred on x. The body is 300 high with
    // its middle 196 below the table's top, so it starts at 46, just under the heading, which ends
    // at 42. With x at -175 and 175 the columns, each 330 wide, stay 20 apart.
    auto column = [&](std::string name, std::string heading, std::string lines, float x) {
        engine::GameObject& head = MakeLabel(table, name + "Heading", std::move(heading), {0.5f, 1}, {x, -24}, {330, 36},
                                             24, theme::Gold);
        head.getComponent<engine::Text>()->bold = true;
        engine::GameObject& body = MakeLabel(table, name, std::move(lines), {0.5f, 1}, {x, -196}, {330, 300}, 19,
                                             theme::Parchment);
        body.getComponent<engine::Text>()->align = engine::Text::Align::Left;
    };
    column("Keyboard", "Keyboard and mouse",
           "W A S D  move\n"
           "Drag  turn the camera\n"
           "Left click  attack\n"
           "Right button  block (in time: parry)\n"
           "1  heavy attack (sheathed: throw)\n"
           "C  dodge      Space  jump\n"
           "Shift  sprint\n"
           "Q  lock on      R  next target\n"
           "E  draw or change the sword\n"
           "Escape  back",
           -175);
    column("Gamepad", "Gamepad",
           "Left stick  move\n"
           "Right stick  turn the camera\n"
           "RB  attack      RT  heavy attack\n"
           "LB  block      LT  throw\n"
           "B  dodge      A  jump\n"
           "Left stick click  sprint\n"
           "Right stick click  lock on\n"
           "D-pad right  next target\n"
           "Y  draw or change the sword\n"
           "Start or Back  back",
           175);
}

}  // namespace

// Makes each dialog under the HUD's object and stores it in the HUD field through which it is
// shown. The backdrop is made first and the rate-us dialog last, the same order in which they
// stack from back to front, so keep it when adding a dialog.
void BuildHudDialogs(engine::GameObject& hudObject, HUD& hud) {
    engine::GameObject& backdrop = MakeImage(hudObject, "DialogPanel", "", kCentre, {0, 0}, {1280, 720}, theme::Shade);
    // Stretches the backdrop over its whole parent, replacing the 1280 by 720 it was made with, so
    // no edge stays bright on another screen shape.
    backdrop.getComponent<engine::UiRect>()->fill();
    backdrop.setActive(false);
    hud.dialogPanel = backdrop;

    engine::GameObject& objective = MakeDialog(hudObject, "ObjectiveDialog", "Your Mission", {760, 420});
    engine::GameObject& goal = MakeLabel(objective, "ObjectiveText", "", kCentre, {0, 24}, {640, 170}, 30, theme::Parchment);
    MakeDialogButton(objective, "PlayBtn", "Fight!", 0, -132, hudObject, "HideObjectiveDialog");
    hud.levelObjectiveDialog = objective;
    // The label is made empty, so the mission's words have to be written through this field before
    // the dialog is of use.
    hud.objectiveTxt = *goal.getComponent<engine::Text>();

    // The pause dialog also tells the controls: the buttons down the left, the
    // keys and the gamepad's buttons beside them.
    engine::GameObject& paused = MakeDialog(hudObject, "PausedDialog", "Paused", {1040, 520});
    // The buttons stand 102 apart and are 76 high, which leaves 26 between them.
    MakeDialogButton(paused, "ResumeBtn", "Resume", -356, 96, hudObject, "gameResumed");
    MakeDialogButton(paused, "RestartBtn", "Restart", -356, -6, hudObject, "gameRestart");
    MakeDialogButton(paused, "HomeBtn", "Home", -356, -108, hudObject, "showHomeScreen");
    MakeControlsTable(paused);
    hud.levelPausedDialog = paused;

    engine::GameObject& failed = MakeDialog(hudObject, "FailedDialog", "Level Failed", {760, 380});
    MakeLabel(failed, "Message", "The castle holds. Gather yourself and try again.", kCentre, {0, 34}, {660, 60}, 26);
    MakeDialogButton(failed, "RestartBtn", "Restart", -120, -90, hudObject, "gameRestart");
    MakeDialogButton(failed, "HomeBtn", "Home", 120, -90, hudObject, "showHomeScreen");
    hud.levelFailedDialog = failed;

    engine::GameObject& complete = MakeDialog(hudObject, "CompleteDialog", "Level Complete", {800, 500});
    // The three rows are 64 apart and 54 high. The HUD keeps only their number texts, so a new row
    // needs its own field there if its figure is to change.
    hud.levelBonusTxt = MakeResultRow(complete, "LevelBonus", "Level Bonus", 120, "0");
    // The time bonus is written only on a first clear; a replay adds this "0".
    hud.timeBonusTxt = MakeResultRow(complete, "TimeBonus", "Time Bonus", 56, "0");
    hud.totalTxt = MakeResultRow(complete, "Total", "Total", -8, "0");
    MakeDialogButton(complete, "NextBtn", "Next", 0, -102, hudObject, "showNextLevel");
    MakeDialogButton(complete, "RestartBtn", "Restart", -220, -190, hudObject, "gameRestart");
    MakeDialogButton(complete, "HomeBtn", "Home", 220, -190, hudObject, "showHomeScreen");
    hud.levelCompleteDialog = complete;

    engine::GameObject& rate = MakeDialog(hudObject, "RateUsDialog", GameContants::rateUsText, {700, 340});
    // Star1 to Star5 have their centres at -160, -80, 0, 80 and 160; at 70 wide they leave gaps of
    // 10. They are plain images without an action.
    for (int star = 0; star < 5; ++star)
        MakeImage(rate, "Star" + std::to_string(star + 1), "star", kCentre,
                  {-160.0f + 80.0f * static_cast<float>(star), 30}, {70, 70});
    // Both buttons pass the dialog's id, cast to int for the operation's argument, so that the HUD
    // operation knows which dialog is meant: this one can be open over the complete dialog.
    MakeDialogButton(rate, "RateBtn", "Rate", -120, -92, hudObject, "RateUs", static_cast<int>(Dialogs::RateUs));
    MakeDialogButton(rate, "CloseBtn", "Later", 120, -92, hudObject, "CloseCurrentDialog",
                     static_cast<int>(Dialogs::RateUs));
    hud.rateUSDialog = rate;
}

}  // namespace content
