#pragma once
// The dungeon menu (menu state 4): the selected fighter's ladder of ten
// opponents, a pick among the unlocked ones, a rewarded ad that unlocks the
// next, and a countdown that starts the duel when it runs out.
//
// - Every showing starts over: no opponent chosen (currentOpponentPlayer -1),
//   the full countdown, the ladder read again from the saved status.
// - Card i of mOpponents shows position i + 1; its children are 0 the
//   portrait, 1 the lock overlay, 2 the video-unlock control, and optionally
//   3 a mark shown on the chosen card.
// - When the countdown ends the duel is fought at the chosen position, or at
//   the highest unlocked one: currentScene becomes the gameplay scene and the
//   loading scene takes over. There is no other way to start the duel here.
//   The countdown waits while a full-screen ad covers the menu.
// - A saved status the game cannot have written (see OpponentLadder.h) shows
//   as the fighter's default, with one log line; the bad text stays in the
//   store until the player unlocks something, which writes the repaired status.
// - A reward for an ad asked for here goes to this component only while its
//   scene lives: once the countdown has changed the scene it grants nothing.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedAdClient.h"
#include "game/dungeon/OpponentLadder.h"

namespace engine {
class Operations;
}

class DungeonMenuController : public engine::Component, public RewardedAdClient {
    BK_COMPONENT(DungeonMenuController)
public:
    // Set in the scene.
    engine::SceneRef<engine::Image> mCurrentPlayerImg;
    engine::SceneRef<engine::Image> mCurrentOpponentImg;
    engine::SceneRef<engine::Image> mFightingPlayerImg;
    engine::SceneRef<engine::Image> mFightingOpponentImg;
    engine::ObjectRef mOpponents;                                // the ten opponent cards
    std::array<std::string, kLadderPositions> OpponentsSprites;  // portraits by opponent index
    std::string emptySprite;
    engine::SceneRef<engine::Text> mTimmerTxt;
    int mDelaySelectionTime = 20;  // seconds

    int mTimeInSec = 0;  // seconds left
    std::array<std::string, kLadderPositions> PlayersSprites;  // the navigator's, taken at every showing
    std::array<std::string, kLadderPositions> players_opponent_order;
    std::array<std::string, kLadderPositions> opponent_unlocked_status;
    std::vector<std::string> opponentOrder;
    std::vector<std::string> opponentLockedStatus;
    int selectedPlayer = 0;
    engine::WaitSeconds delay1Sec{1};

    DungeonMenuController();

    void SelectOpponentPlayer(int pIndex);  // a position 1..10
    void WatchVideoToUnlockOpponentPlayer();
    void WatchedVideoReward();
    // The dungeon asks for one thing only ("unlockOpponent"): the name is not looked at.
    void OnRewardedAdWatched(std::string_view action) override;
    void SetUnlockedOpponentStatus(const std::vector<std::string>& opponentUnlockedStatus);

    void onShown() override;

    static void RegisterOperations(engine::Operations& ops);

private:
    engine::Routine StartTimmerForOpponentSelection();
    void ShowTimeLeft();
    void ShowOpponentCards();
    void MarkChosenCard(int position);
    int OpponentAt(int position) const;  // the opponent index at a position of the order
    const std::string& PortraitOf(int opponentIndex) const;
    engine::GameObject* Card(int cardIndex) const;
    bool IsUnlocked(int position) const;
    bool ChooseFighterWithLadder(int fighter);
};
