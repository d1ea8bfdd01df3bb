#pragma once
// The saved profile's keys and encodings.
//
// A key is the PlayPrefNames member's name ("COINS_IN_HAND"); an indexed key is
// the name followed directly by the decimal index ("UNLOCK_PLAYER3"). Composite
// values are decimal integers joined by single commas ("40,50,50,50").
//
// A stored composite that does not split into the expected number of integers
// was not written by the game: readers fall back to the default of that read,
// log one line naming the key, and never write the bad value back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/GameContants.h"

using PlayPrefName = GameContants::PlayPrefNames;

std::string_view PrefName(PlayPrefName name);
std::string PrefKey(PlayPrefName name);
std::string PrefKey(PlayPrefName name, int index);

// "40,50,50,50" -> {40,50,50,50}; nothing when any part is not a decimal integer
// or the count differs from expectedCount.
std::optional<std::vector<int>> SplitInts(std::string_view text, size_t expectedCount);
std::string JoinInts(const std::vector<int>& values);
// "1,1,0" -> {"1","1","0"}; nothing when the count differs.
std::optional<std::vector<std::string>> SplitTexts(std::string_view text, size_t expectedCount);
std::string JoinTexts(const std::vector<std::string>& values);

// Reads a composite from the store with the fallback described above.
// defaultText must itself be well formed.
std::vector<int> ReadInts(const std::string& key, std::string_view defaultText, size_t count);
std::vector<std::string> ReadTexts(const std::string& key, std::string_view defaultText, size_t count);
