/*
 * Runs the opponent ladder for the selected fighter: it loads the opponent order and unlock
 * entries, draws the cards, and counts down to the gameplay scene. Three numbers must be kept
 * apart: a position on the ladder, a card index, which is the position minus one, and an opponent
 * index, found by looking the position up in opponentOrder. The order and the unlock entries must
 * be loaded before the cards are drawn, since drawing reads both. Choices are left in the session
 * for the next scene, and a watched ad opens the first locked position and saves the ladder.
 */
#include "game/dungeon/DungeonMenuController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/menu/HeaderMenuController.h"
#include "game/menu/Loading.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"

namespace {

using G = GameContants;

// Position 0 has no card, so card 0 shows position 1.
constexpr int kCards = kLadderPositions - 1;
// These are child indices within a card, so the order of a card's children in the scene has to
// match them.
constexpr size_t kPortrait = 0, kLock = 1, kVideoUnlock = 2, kChosenMark = 3;

// A missing card or child is passed over, so callers can hand in the result of Card unchecked.
void SetChildShown(engine::GameObject* card, size_t child, bool shown) {
    if (!card) return;
    if (engine::GameObject* c = card->childOrNull(child)) c->setActive(shown);
}

void SetCardSelectable(engine::GameObject* card, bool selectable) {
    if (!card) return;
    if (auto* button = card->getComponent<engine::Button>()) button->interactable = selectable;
}

void ShowSprite(const engine::SceneRef<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* img = image.get()) img->sprite = sprite;
}

}  // namespace

DungeonMenuController::DungeonMenuController() {
    // The copies take their length from the constant tables, so the member arrays must be at least
    // as long.
    std::copy(kPlayersOpponentOrder.begin(), kPlayersOpponentOrder.end(), players_opponent_order.begin());
    std::copy(kOpponentUnlockedStatus.begin(), kOpponentUnlockedStatus.end(), opponent_unlocked_status.begin());
}

void DungeonMenuController::onShown() {
    // A negative position means that nothing is chosen yet; the timer tests for this when it runs
    // out.
    session().currentOpponentPlayer = -1;
    mTimeInSec = mDelaySelectionTime;
    if (engine::GameObject* root = gameObject().parent())
        if (auto* nav = root->getComponent<HeaderMenuController>()) PlayersSprites = nav->playersProfilePics;

    // A refused fighter changes neither selectedPlayer nor opponentOrder, so fighter 0 is tried
    // from an unchanged state.
    if (!ChooseFighterWithLadder(SelectedDungeonFighter())) ChooseFighterWithLadder(0);
    const auto fighter = static_cast<size_t>(selectedPlayer);
    ShowSprite(mFightingPlayerImg, PlayersSprites[fighter]);
    ShowSprite(mCurrentPlayerImg, PlayersSprites[fighter]);
    ShowSprite(mFightingOpponentImg, emptySprite);

    UnlockStatusRead read = ReadUnlockStatus(selectedPlayer, opponent_unlocked_status[fighter]);
    opponentLockedStatus = std::move(read.entries);
    if (read.repaired)
        engine::logWarning("DungeonMenu: " + PrefKey(PlayPrefName::UNLOCK_OPPONENT_STATUS, selectedPlayer) + " holds \"" +
                    read.stored + "\", not 11 entries of 0 and 1 with the first two open; showing \"" +
                    JoinTexts(opponentLockedStatus) + "\" and keeping the stored text until an unlock");

    // Drawing the cards must come before the timer starts: it also sets the session's
    // UnlockOpponentPlayers, which the timer falls back on.
    ShowOpponentCards();
    ShowTimeLeft();
    startRoutine(StartTimmerForOpponentSelection());
    // The status is written back as read, which saves a new fighter's default at
    // once; a malformed text stays untouched until the player unlocks something.
    if (!read.repaired) SetUnlockedOpponentStatus(opponentLockedStatus);
}

bool DungeonMenuController::ChooseFighterWithLadder(int fighter) {
    const bool known = fighter >= 0 && fighter < kLadderPositions;
    std::optional<std::vector<int>> order;
    if (known) order = ParseOpponentOrder(players_opponent_order[static_cast<size_t>(fighter)]);
    // For an unknown fighter the order stays empty, so the first test ends the condition before
    // the array is indexed out of range.
    if (!order || !ParseUnlockStatus(opponent_unlocked_status[static_cast<size_t>(fighter)])) {
        // Only fighters with a ladder can be selected; a saved selection without
        // one did not come from the player shop.
        engine::logWarning("DungeonMenu: fighter " + std::to_string(fighter) + " has no opponent ladder" +
                    (fighter == 0 ? "" : "; showing fighter 0's"));
        return false;
    }
    selectedPlayer = fighter;
    opponentOrder.clear();
    for (int index : *order) opponentOrder.push_back(std::to_string(index));
    return true;
}

// With positions 0 to 2 open, cards 0 and 1 are selectable. Card 2, for position 3, is locked but
// offers the video because position 2 is open, and the rival portrait shows position 2's opponent.
// The cards after it are locked without the offer.
void DungeonMenuController::ShowOpponentCards() {
    bool rivalShown = false;
    for (int i = 0; i < kCards; ++i) {
        const int p = i + 1;
        engine::GameObject* card = Card(i);
        if (card)
            if (engine::GameObject* portrait = card->childOrNull(kPortrait))
                if (auto* img = portrait->getComponent<engine::Image>()) img->sprite = PortraitOf(OpponentAt(p));
        SetChildShown(card, kChosenMark, false);
        if (IsUnlocked(p)) {
            SetChildShown(card, kLock, false);
            SetCardSelectable(card, true);
            SetChildShown(card, kVideoUnlock, false);
            // Each open card overwrites these two, so after the loop they hold the last open
            // position and the opponent standing there.
            session().UnlockOpponentPlayers = p;
            session().currentOpponentOrder = OpponentAt(p);
        } else {
            const bool nextToUnlock = IsUnlocked(p - 1);
            SetChildShown(card, kVideoUnlock, nextToUnlock);
            if (nextToUnlock) {
                ShowSprite(mCurrentOpponentImg, PortraitOf(OpponentAt(p - 1)));
                rivalShown = true;
            }
            SetChildShown(card, kLock, true);
            SetCardSelectable(card, false);
        }
    }
    // With the whole ladder open no card is locked; the rival is then the top
    // one, not whoever the portrait showed last time.
    if (!rivalShown) ShowSprite(mCurrentOpponentImg, PortraitOf(session().currentOpponentOrder));
}

void DungeonMenuController::ShowTimeLeft() {
    if (engine::Text* t = mTimmerTxt.get()) t->text = "Time Left : " + std::to_string(mTimeInSec);
}

// Starting from 3, the text goes to 2, 1 and 0 with a wait after each, so the scene changes after
// three waits and 0 stays up through the last one.
engine::Routine DungeonMenuController::StartTimmerForOpponentSelection() {
    while (true) {
        --mTimeInSec;
        ShowTimeLeft();
        co_await delay1Sec;
        // A full-screen ad over the menu (the unlock's own) holds the count-down
        // until it is gone, so its reward comes while the choice is still open.
        while (engine::current().screenCovered()) co_await engine::NextFrame{};
        if (mTimeInSec <= 0) {
            // Only the position needs filling in: without a choice, currentOpponentOrder still
            // holds the matching opponent from ShowOpponentCards.
            if (session().currentOpponentPlayer < 0) session().currentOpponentPlayer = session().UnlockOpponentPlayers;
            ChangeSceneThroughLoading(G::SceneNames::GamePlay);
            co_return;
        }
        ShowTimeLeft();
    }
}

void DungeonMenuController::SelectOpponentPlayer(int pIndex) {
    // Position 0 is refused even though it is open, because no card stands for it. The range tests
    // also keep out positions past the ladder.
    if (pIndex < 1 || pIndex >= kLadderPositions || !IsUnlocked(pIndex)) {
        // A locked card's button is off; only the driver can ask for one.
        engine::log("SelectOpponentPlayer: position " + std::to_string(pIndex) + " is not an unlocked opponent");
        return;
    }
    PlayGameSound(Sound::Button);
    session().currentOpponentPlayer = pIndex;
    // The session keeps both numbers: the position chosen, and the opponent that this fighter's
    // order puts there.
    session().currentOpponentOrder = OpponentAt(pIndex);
    engine::log(std::to_string(session().currentOpponentPlayer) + ":OP:OO:" + std::to_string(session().currentOpponentOrder));
    ShowSprite(mFightingOpponentImg, PortraitOf(session().currentOpponentOrder));
    ShowSprite(mCurrentOpponentImg, PortraitOf(session().currentOpponentOrder));
    MarkChosenCard(pIndex);
}

void DungeonMenuController::MarkChosenCard(int position) {
    // Every card is set, not just the new one, so the same pass clears the earlier choice.
    for (int i = 0; i < kCards; ++i) SetChildShown(Card(i), kChosenMark, i + 1 == position);
}

void DungeonMenuController::WatchVideoToUnlockOpponentPlayer() {
    PlayGameSound(Sound::Button);
    // Nothing is unlocked here. The ad manager keeps a weak reference to this menu and calls
    // OnRewardedAdWatched once the ad has been watched.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedAdToUser(*this, "unlockOpponent");
}

// The action name is ignored because this menu asks for one kind of reward.
void DungeonMenuController::OnRewardedAdWatched(std::string_view) { WatchedVideoReward(); }

void DungeonMenuController::WatchedVideoReward() {
    // No position is passed in, so unlocks follow the ladder's order whichever card's button was
    // pressed; with nothing left to unlock, the reward does nothing.
    auto firstLocked = std::find_if(opponentLockedStatus.begin(), opponentLockedStatus.end(),
                                    [](const std::string& e) { return e != "1"; });
    if (firstLocked == opponentLockedStatus.end()) return;
    // Positions 0 and 1 are always open, so the first locked one has a card
    // before it (card p - 1 shows position p).
    const int p = static_cast<int>(firstLocked - opponentLockedStatus.begin());
    *firstLocked = "1";
    engine::GameObject* card = Card(p - 1);
    SetChildShown(card, kVideoUnlock, false);
    // The whole ladder is saved, so a malformed stored text is replaced here by the repaired
    // entries plus this unlock.
    SetUnlockedOpponentStatus(opponentLockedStatus);
    SetChildShown(card, kLock, false);
    SetCardSelectable(card, true);
    // The control moves on to the next card up to position 9; position 10's
    // shows at the panel's next showing.
    if (p < static_cast<int>(opponentLockedStatus.size()) - 2) SetChildShown(Card(p), kVideoUnlock, true);
}

void DungeonMenuController::SetUnlockedOpponentStatus(const std::vector<std::string>& opponentUnlockedStatus) {
    const std::string joined = JoinTexts(opponentUnlockedStatus);
    engine::log("UOrder:::" + joined);
    auto& store = engine::store();
    // The key includes the fighter's number, so each fighter keeps a ladder of its own and
    // selectedPlayer must be settled before this runs.
    store.setString(PrefKey(PlayPrefName::UNLOCK_OPPONENT_STATUS, selectedPlayer), joined);
    store.save();
}

// A position outside the order yields opponent 0. ChooseFighterWithLadder fills the entries with
// std::to_string, so stoi reads the same numbers back.
int DungeonMenuController::OpponentAt(int position) const {
    if (position < 0 || position >= static_cast<int>(opponentOrder.size())) return 0;
    return std::stoi(opponentOrder[static_cast<size_t>(position)]);
}

const std::string& DungeonMenuController::PortraitOf(int opponentIndex) const {
    // An index off the ladder gives the empty sprite instead of reading outside the array.
    if (opponentIndex < 0 || opponentIndex >= kLadderPositions) return emptySprite;
    return OpponentsSprites[static_cast<size_t>(opponentIndex)];
}

engine::GameObject* DungeonMenuController::Card(int cardIndex) const {
    engine::GameObject* cards = mOpponents.get();
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return cards && cardIndex >= 0 ? cards->childOrNull(static_cast<size_t>(cardIndex)) : nullptr;
}

// A position out of range counts as locked, so callers can ask about a neighbour such as p - 1
// without checking it first.
bool DungeonMenuController::IsUnlocked(int position) const {
    return position >= 0 && position < static_cast<int>(opponentLockedStatus.size()) &&
           opponentLockedStatus[static_cast<size_t>(position)] == "1";
}

void DungeonMenuController::RegisterOperations(engine::Operations& ops) {
    // Buttons and the driver find these methods by the strings, so a method can be renamed but its
    // string has to stay.
    ops.add<&DungeonMenuController::SelectOpponentPlayer>("SelectOpponentPlayer");
    ops.add<&DungeonMenuController::WatchVideoToUnlockOpponentPlayer>("WatchVideoToUnlockOpponentPlayer");
    ops.add<&DungeonMenuController::WatchedVideoReward>("WatchedVideoReward");
}
