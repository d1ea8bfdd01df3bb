#include <string>

#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/dungeon/DungeonMenuController.h"

namespace content {

namespace {

constexpr int kCards = kLadderPositions - 1;
constexpr float kRowY[2] = {452, 276};
constexpr float kCardSpacing = 156;
constexpr float kGridCentreX = 118;
// Lighter than the level buttons' shade: a locked foe is still worth a look.
constexpr engine::Color kLockShade{0, 0, 0, 0.5f};

engine::Text& TextOf(engine::GameObject& label) { return *label.getComponent<engine::Text>(); }

// One card of the ladder: the card is the pick button of its position; its
// children are, in this order, the portrait, the lock overlay, the
// video-unlock control and the mark of the chosen card (the controller
// addresses them by index), then the rung's number.
void MakeOpponentCard(engine::GameObject& cards, engine::GameObject& panel, int cardIndex) {
    const int position = cardIndex + 1;
    const float x = kGridCentreX + kCardSpacing * static_cast<float>(cardIndex % 5 - 2);
    engine::GameObject& card = MakeButton(cards, "Opponent" + std::to_string(position), "", {0.5f, 0},
                                          {x, kRowY[cardIndex / 5]}, {136, 166}, "card_parchment");
    Bind(card, panel, "DungeonMenuController", "SelectOpponentPlayer", position);

    MakeImage(card, "Portrait", "portrait_empty", {0.5f, 1}, {0, -62}, {108, 108});

    engine::GameObject& lock = MakeImage(card, "Lock", "", {0.5f, 0.5f}, {0, 0}, {128, 158}, kLockShade);
    MakeImage(lock, "Icon", "lock", {0.5f, 1}, {0, -58}, {52, 58});

    // Over the lock: the next rung can be opened by watching a video.
    engine::GameObject& unlock =
        MakeButton(card, "VideoUnlock", "", {0.5f, 0}, {0, 30}, {120, 44}, "button_video");
    MakeLabel(unlock, "Text", "Unlock", {0.5f, 0.5f}, {14, 0}, {80, 30}, 20, theme::Ink);
    Bind(unlock, panel, "DungeonMenuController", "WatchVideoToUnlockOpponentPlayer");
    unlock.setActive(false);

    engine::GameObject& chosen = MakeImage(card, "Chosen", "banner", {0.5f, 0}, {0, 30}, {136, 40});
    TextOf(MakeLabel(chosen, "Text", "Your pick", {0.5f, 0.5f}, {0, 0}, {120, 30}, 20, theme::Gold)).bold = true;
    chosen.setActive(false);

    // The rung's number in the corner, over the portrait's frame.
    engine::GameObject& rung = MakeImage(card, "Rung", "control_round", {0, 1}, {18, -16}, {34, 34});
    TextOf(MakeLabel(rung, "Text", std::to_string(position), {0.5f, 0.5f}, {0, 1}, {34, 30}, 20, theme::Parchment))
        .bold = true;
}

// The side column: who fights, and whom the countdown will send them against.
void MakeFighterColumn(engine::GameObject& panel, DungeonMenuController& controller) {
    constexpr float x = -470;
    MakeImage(panel, "ColumnBack", "card_parchment", {0.5f, 0}, {x, 364}, {210, 388});
    TextOf(MakeLabel(panel, "FighterLabel", "Your fighter", {0.5f, 0}, {x, 528}, {200, 34}, 24, theme::Ink)).bold =
        true;
    controller.mCurrentPlayerImg =
        *MakeImage(panel, "CurrentPlayer", "portrait_0", {0.5f, 0}, {x, 436}, {144, 144}).getComponent<engine::Image>();
    TextOf(MakeLabel(panel, "RivalLabel", "Next foe", {0.5f, 0}, {x, 336}, {200, 34}, 24, theme::Ink)).bold = true;
    controller.mCurrentOpponentImg = *MakeImage(panel, "CurrentOpponent", "portrait_empty", {0.5f, 0}, {x, 254},
                                                {120, 120})
                                          .getComponent<engine::Image>();
}

// Along the bottom: the pair of the coming duel and the time left to choose.
void MakeVersusStrip(engine::GameObject& panel, DungeonMenuController& controller) {
    constexpr float y = 104;
    MakeImage(panel, "VersusBand", "banner", {0.5f, 0}, {kGridCentreX - 80, y}, {520, 92});
    controller.mFightingPlayerImg = *MakeImage(panel, "FightingPlayer", "portrait_0", {0.5f, 0},
                                               {kGridCentreX - 230, y}, {112, 112})
                                         .getComponent<engine::Image>();
    engine::GameObject& vs = MakeLabel(panel, "Versus", "VS", {0.5f, 0}, {kGridCentreX - 80, y}, {90, 60}, 44,
                                       theme::Gold);
    TextOf(vs).bold = true;
    controller.mFightingOpponentImg = *MakeImage(panel, "FightingOpponent", "portrait_empty", {0.5f, 0},
                                                 {kGridCentreX + 70, y}, {112, 112})
                                           .getComponent<engine::Image>();

    MakeImage(panel, "Hourglass", "icon_hourglass", {0.5f, 0}, {kGridCentreX + 196, y}, {44, 44});
    engine::GameObject& timer = MakeLabel(panel, "TimeLeft", "Time Left : 20", {0.5f, 0}, {kGridCentreX + 320, y},
                                          {210, 44}, 30, theme::Parchment);
    TextOf(timer).bold = true;
    controller.mTimmerTxt = TextOf(timer);

    MakeLabel(panel, "Hint", "Pick a foe before the sand runs out.", {0.5f, 0}, {-470, 104}, {240, 60}, 20,
              theme::Parchment);
}

}  // namespace

engine::GameObject& BuildDungeonMenuPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "DungeonMenu", false);
    MakeMenuFrame(panel, {1220, 592});
    MakeMenuHeading(panel, "Climb the ladder of foes", 566);
    auto& controller = panel.addComponent<DungeonMenuController>();

    engine::GameObject& cards = panel.createChild("Opponents");
    cards.addComponent<engine::UiRect>().fill();
    for (int i = 0; i < kCards; ++i) MakeOpponentCard(cards, panel, i);
    controller.mOpponents = cards;

    for (int i = 0; i < kLadderPositions; ++i) controller.OpponentsSprites[static_cast<size_t>(i)] =
        "portrait_" + std::to_string(i);
    controller.emptySprite = "portrait_empty";

    MakeFighterColumn(panel, controller);
    MakeVersusStrip(panel, controller);
    return panel;
}

}  // namespace content
