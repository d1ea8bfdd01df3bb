#pragma once
// Every live field of the play session (PlaySession.h), written once, each
// with its name: the driver's `print state.FIELD` reads them by these names,
// integers and enumerations in decimal, bools as true or false.
//
// A live field added to PlaySession is added here too, or it is not printable.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "game/state/PlaySession.h"

template <class T>
struct LiveStateField {
    const char* name;
    T PlaySession::*member;
};

inline const auto& LiveStateFields() {
// The name is the field's own, so the two cannot part.
#define BK_STATE_FIELD(field) LiveStateField<decltype(PlaySession::field)>{#field, &PlaySession::field}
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

// A field of `s` as text by its name; nothing when there is no such field.
std::optional<std::string> GameStateField(const PlaySession& s, std::string_view name);
// The same for the running engine's session.
std::optional<std::string> GameStateField(std::string_view name);
