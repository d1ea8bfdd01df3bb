#pragma once
// Every live field of the game state (GameContants), written once, each with
// its name: a reset (a new run of the app) restores their start values from
// this list, and the driver's `print state.FIELD` reads them by these names,
// integers and enumerations in decimal, bools as true or false.
//
// A live field added to GameContants is added here too, or it is neither reset
// nor printable.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "game/state/GameContants.h"

template <class T>
struct LiveStateField {
    const char* name;
    T* value;
};

inline const auto& LiveStateFields() {
// The name is the field's own, so the two cannot part.
#define BK_STATE_FIELD(field) LiveStateField<decltype(GameContants::field)>{#field, &GameContants::field}
    static const auto fields = std::make_tuple(
        BK_STATE_FIELD(currentGameQualityLevel), BK_STATE_FIELD(currentGPMOde), BK_STATE_FIELD(isDungeonModeActivated),
        BK_STATE_FIELD(isGPCameraFixed), BK_STATE_FIELD(isPrefInitialized), BK_STATE_FIELD(isLevelSelectionMenu),
        BK_STATE_FIELD(isAllGameUnlocked), BK_STATE_FIELD(currentLevel), BK_STATE_FIELD(currentPlayer),
        BK_STATE_FIELD(currentOpponentPlayer), BK_STATE_FIELD(currentOpponentOrder), BK_STATE_FIELD(currentSimpleSword),
        BK_STATE_FIELD(currentKatanaSword), BK_STATE_FIELD(currentShuriken), BK_STATE_FIELD(currentShield),
        BK_STATE_FIELD(currentScene), BK_STATE_FIELD(currentGameState), BK_STATE_FIELD(coinsInHand),
        BK_STATE_FIELD(spinInHand), BK_STATE_FIELD(UnlockedLevel), BK_STATE_FIELD(UnlockOpponentPlayers));
#undef BK_STATE_FIELD
    return fields;
}

// A field's value as text by its name; nothing when there is no such field.
std::optional<std::string> GameStateField(std::string_view name);
