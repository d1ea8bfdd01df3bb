#pragma once
// The dungeon's ladders: each fighter that can be selected climbs its own fixed
// order of ten opponents, and its unlock status says how far it has come.
//
// - An opponent order is 11 opponent indexes joined by commas: entry 0 is the
//   fighter itself, entries 1..10 its opponents in ladder order (positions).
// - An unlock status is 11 entries "1" (unlocked) or "0" joined by commas, one
//   per position, saved under "UNLOCK_OPPONENT_STATUS" + fighter index.
// - Only fighters 0, 4, 7 and 8 have a ladder; the others' entries are empty.
//
// The game only ever writes a status whose positions 0 (the fighter) and 1
// (the first opponent, open from the start) are "1", and positions only move
// from "0" to "1". A stored text that is not such a status was not written by
// the game: readers take the fighter's default status instead.
#include "game/state/StoredValues.h"
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kLadderPositions = 11;

// players_opponent_order and opponent_unlocked_status, by fighter index.
extern const std::array<std::string_view, kLadderPositions> kPlayersOpponentOrder;
extern const std::array<std::string_view, kLadderPositions> kOpponentUnlockedStatus;

// The 11 opponent indexes of an order text, or nothing when it is not a ladder
// (empty, not 11 entries, or an entry that is not an index 0..10).
std::optional<std::vector<int>> ParseOpponentOrder(std::string_view orderText);

// The entries of a status the game can have written, or nothing.
std::optional<std::vector<std::string>> ParseUnlockStatus(std::string_view statusText);

// The saved status of a fighter as the game reads it: the stored text when it is
// well formed, the default when nothing is stored, and the default (with
// `repaired` set) when the stored text is malformed.
using UnlockStatusRead = OpponentStatusRead;
UnlockStatusRead ReadUnlockStatus(int fighter, std::string_view defaultText);

// The fighter whose ladder the dungeon shows: the saved selection, defaulting to
// the game state's currentPlayer; a fighter never bought reads as fighter 0.
int SelectedDungeonFighter();
