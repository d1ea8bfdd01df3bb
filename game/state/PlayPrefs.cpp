/*
 * Translates between the game's values and the text kept in the saved profile. Keys are built from
 * a name table, with an optional item index at the end, and lists are stored as comma-separated
 * text. The split functions accept a list only as a whole and with the expected count. The read
 * functions build on them, falling back to a default and logging when the stored text does not
 * fit.
 */
#include "game/state/PlayPrefs.h"

#include <charconv>

#include "engine/runtime/Engine.h"

namespace {
struct NameEntry {
    PlayPrefName name;
    std::string_view text;
};
// Each key needs a row here: without one PrefName returns an empty text, and different keys would
// then share the same store entry.
constexpr NameEntry kNames[] = {
    {PlayPrefName::UNLOCK_LEVEL, "UNLOCK_LEVEL"},
    {PlayPrefName::UNLOCK_PLAYER, "UNLOCK_PLAYER"},
    {PlayPrefName::COINS_IN_HAND, "COINS_IN_HAND"},
    {PlayPrefName::REMOVE_ADS, "REMOVE_ADS"},
    {PlayPrefName::RATE_US, "RATE_US"},
    {PlayPrefName::MUSIC_VOL, "MUSIC_VOL"},
    {PlayPrefName::SOUND_VOL, "SOUND_VOL"},
    {PlayPrefName::MUSIC_STATUS, "MUSIC_STATUS"},
    {PlayPrefName::SOUND_STATUS, "SOUND_STATUS"},
    {PlayPrefName::GAME_QUALITY_LEVEL, "GAME_QUALITY_LEVEL"},
    {PlayPrefName::GAME_DIFFICULTY_LEVEL, "GAME_DIFFICULTY_LEVEL"},
    {PlayPrefName::PLAYER_STATES_VALUES, "PLAYER_STATES_VALUES"},
    {PlayPrefName::PLAYER_SELECTED, "PLAYER_SELECTED"},
    {PlayPrefName::SPIN_IN_HAND, "SPIN_IN_HAND"},
    {PlayPrefName::SIMPLE_SWORD_STATES_VALUES, "SIMPLE_SWORD_STATES_VALUES"},
    {PlayPrefName::KATANA_SWORD_STATES_VALUES, "KATANA_SWORD_STATES_VALUES"},
    {PlayPrefName::SHURIKEN_STATES_VALUES, "SHURIKEN_STATES_VALUES"},
    {PlayPrefName::SHIELD_STATES_VALUES, "SHIELD_STATES_VALUES"},
    {PlayPrefName::SIMPLE_SWORD_SELECTED, "SIMPLE_SWORD_SELECTED"},
    {PlayPrefName::KATANA_SWORD_SELECTED, "KATANA_SWORD_SELECTED"},
    {PlayPrefName::SHURIKEN_SELECTED, "SHURIKEN_SELECTED"},
    {PlayPrefName::SHIELD_SELECTED, "SHIELD_SELECTED"},
    {PlayPrefName::UNLOCK_SIMPLE_SWORD, "UNLOCK_SIMPLE_SWORD"},
    {PlayPrefName::UNLOCK_KATANA_SWORD, "UNLOCK_KATANA_SWORD"},
    {PlayPrefName::UNLOCK_SHURIKEN, "UNLOCK_SHURIKEN"},
    {PlayPrefName::UNLOCK_SHIELD, "UNLOCK_SHIELD"},
    {PlayPrefName::UNLOCK_OPPONENT_STATUS, "UNLOCK_OPPONENT_STATUS"},
    {PlayPrefName::UNLOCK_ALL, "UNLOCK_ALL"},
    {PlayPrefName::CURRENT_DAY, "CURRENT_DAY"},
    {PlayPrefName::VIBRATION_STATUS, "VIBRATION_STATUS"},
};

// The parts are views into the given text, so it must outlive them. Empty parts are kept: "1,,3"
// gives three parts, "1," gives two, and an empty text gives one empty part.
std::vector<std::string_view> splitOnComma(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // With no comma left the count is npos, which takes the rest of the text.
        parts.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}
}  // namespace

std::string_view PrefName(PlayPrefName name) {
    for (const auto& e : kNames)
        if (e.name == name) return e.text;
    return "";
}

std::string PrefKey(PlayPrefName name) { return std::string(PrefName(name)); }

// The index follows the name with no separator, so UNLOCK_PLAYER with 3 gives "UNLOCK_PLAYER3".
std::string PrefKey(PlayPrefName name, int index) { return PrefKey(name) + std::to_string(index); }

// All or nothing: "40,50" with a count of 2 gives both numbers, while "40, 50", "40,,50" or a
// different count gives nothing.
std::optional<std::vector<int>> SplitInts(std::string_view text, size_t expectedCount) {
    std::vector<int> out;
    for (std::string_view part : splitOnComma(text)) {
        int v = 0;
        const char* begin = part.data();
        const char* end = part.data() + part.size();
        // A leading minus is still accepted, so "-5" reads as -5 but "+5" is refused.
        if (begin != end && *begin == '+') return std::nullopt;
        auto [p, ec] = std::from_chars(begin, end, v);
        // The end check catches trailing characters, as in "40x", and the error code catches
        // numbers too large for int.
        if (part.empty() || ec != std::errc() || p != end) return std::nullopt;
        out.push_back(v);
    }
    if (out.size() != expectedCount) return std::nullopt;
    return out;
}

// Writes the form SplitInts reads back. The exception is an empty list: it becomes an empty text,
// which SplitInts refuses even for a count of 0.
std::string JoinInts(const std::vector<int>& values) {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(values[i]);
    }
    return s;
}

// Checks the count only; the parts may be empty or hold any characters, spaces included.
std::optional<std::vector<std::string>> SplitTexts(std::string_view text, size_t expectedCount) {
    std::vector<std::string> out;
    for (std::string_view part : splitOnComma(text)) out.emplace_back(part);
    if (out.size() != expectedCount) return std::nullopt;
    return out;
}

// There is no escaping, so a value must not contain a comma: it would come back as two parts and
// break the count.
std::string JoinTexts(const std::vector<std::string>& values) {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) s += ',';
        s += values[i];
    }
    return s;
}

namespace {
void logMalformed(const std::string& key, const std::string& stored, std::string_view fallback, size_t count) {
    engine::log("profile: " + key + " holds \"" + stored + "\", not " + std::to_string(count) +
                " comma-separated values; using \"" + std::string(fallback) + "\"");
}
}  // namespace

// A malformed entry is logged and replaced for this read only; the store is not rewritten, so the
// next read logs again. If the default itself does not fit the count, the result is that many
// zeros.
std::vector<int> ReadInts(const std::string& key, std::string_view defaultText, size_t count) {
    std::string stored = engine::store().getString(key, defaultText);
    if (auto v = SplitInts(stored, count)) return *v;
    logMalformed(key, stored, defaultText, count);
    return SplitInts(defaultText, count).value_or(std::vector<int>(count, 0));
}

std::vector<std::string> ReadTexts(const std::string& key, std::string_view defaultText, size_t count) {
    std::string stored = engine::store().getString(key, defaultText);
    if (auto v = SplitTexts(stored, count)) return *v;
    logMalformed(key, stored, defaultText, count);
    // The last resort is the text "0" repeated, matching the zeros of ReadInts, so callers get
    // exactly count entries.
    return SplitTexts(defaultText, count).value_or(std::vector<std::string>(count, "0"));
}
