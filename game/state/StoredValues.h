#pragma once
// Every read of the saved profile, each within its key's range.
//
// The profile is a file on the player's disk and anything can be in it, while
// the game indexes its tables with what it reads (levels, fighters, weapons,
// ladder positions). So no code reads a stored value but through here:
// - A value outside its key's range reads as the nearest sane value (counts,
//   levels, volumes, stats) or as the read's default (indices, where the nearest
//   could be an item the player never unlocked), with one log line naming the key.
// - Flags keep the reading each screen gives them (exactly 1 set, or any non-zero),
//   so they are always a plain yes or no; a flag that is neither 0 nor 1 is logged.
// - Reads never write. The bad value stays in the store until the player changes
//   that value; callers that write back what they read skip a repaired read.
#include <string>
#include <string_view>
#include <vector>

#include "game/state/PlayPrefs.h"

struct StoredRange {
    int min;
    int max;
};

// The range of an integer key (of any one index of an indexed key).
StoredRange RangeOf(PlayPrefName name);

// A count, level or quality: clamped into the key's range.
int ReadStoredInt(PlayPrefName name, int defaultValue);
// An index into a table (the selections): the default when out of range, and the
// key's first entry when the default itself is out of range.
int ReadStoredIndex(PlayPrefName name, int defaultValue);

// A selection that is played (the fighter, the swords, the shuriken, the
// shield): read as ReadStoredIndex does, then checked against what the player
// owns. An item never bought (its unlock flag not set, as the shops read it,
// and the unlock-all offer not taken) reads as the class's first item, which
// every profile owns, with one log line naming the key.
int ReadStoredSelection(PlayPrefName name, int defaultValue);

enum class FlagReading {
    OnlyOneIsSet,  // most readers
    NonZeroIsSet,  // the weapon menu hub's unlock flags and the level-complete rate-us check
};
bool ReadStoredFlag(const std::string& key, int defaultValue, FlagReading reading = FlagReading::OnlyOneIsSet);
bool ReadStoredFlag(PlayPrefName name, int defaultValue, FlagReading reading = FlagReading::OnlyOneIsSet);

// A volume: finite and within 0 to 1 (NaN reads as the default).
float ReadStoredVolume(PlayPrefName name, float defaultValue);

// "GAME_DIFFICULTY_LEVEL": 2 Hard, 1 Medium, anything else Easy.
GameContants::GamePlayMode ReadStoredDifficulty();

// A stats tuple (fighter or weapon): the key's count of parts, each 0 to 100.
// A malformed text reads as defaultText.
struct StatsRead {
    std::vector<int> values;
    bool repaired = false;  // the stored text was out of range or malformed
};
StatsRead ReadStoredStats(PlayPrefName name, int index, std::string_view defaultText);
// The same read, with startText as its default and each part below its
// starting value read as that value (a fighter never starts a level weaker
// than a fresh one, nor dead at a health of 0).
StatsRead ReadStoredStatsAtLeast(PlayPrefName name, int index, std::string_view startText);

// A fighter's dungeon ladder: eleven "0"/"1" entries with the first two open.
struct OpponentStatusRead {
    std::vector<std::string> entries;
    std::string stored;     // the text found, for the log
    bool repaired = false;  // found but malformed: entries are the default
};
OpponentStatusRead ReadStoredOpponentStatus(int fighter, std::string_view defaultText);

// Number of parts in each stats key (4 for fighters, 2 for weapons, 1 for shields).
size_t StatsCount(PlayPrefName name);
