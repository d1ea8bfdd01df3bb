/*
 * Reads the saved profile from the engine's store and corrects what comes back before the caller
 * sees it. Integer readers take their bounds from RangeOf. ReadStoredSelection builds on
 * ReadStoredIndex and the flag readers, and ReadStoredStatsAtLeast raises what ReadStoredStats
 * returned. Nothing here writes to the store, so a bad value is corrected afresh at each read. The
 * stats and ladder readers also return a repaired mark, which callers need before writing a value
 * back.
 */
#include "game/state/StoredValues.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/runtime/Engine.h"

namespace {

using K = PlayPrefName;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kStatMax = 100;
constexpr size_t kLadderEntries = 11;

void logRepair(const std::string& key, const std::string& stored, const std::string& used) {
    engine::log("profile: " + key + " holds " + stored + ", out of its range; reading " + used +
                " (the stored value is kept until it changes)");
}

// The raw text, for log lines where the typed read has already replaced it with a default; "?"
// when the store has none.
std::string storedText(const std::string& key) { return engine::store().textOf(key).value_or("?"); }

}  // namespace

// Both ends are inclusive, hence the - 1 on table sizes. A key without a case of its own gets 0 to
// 1, so a new integer key needs a case here or its reads are cut to 1.
StoredRange RangeOf(PlayPrefName name) {
    switch (name) {
        case K::UNLOCK_LEVEL: return {0, GameContants::Total_Levels - 1};
        case K::COINS_IN_HAND:
        case K::SPIN_IN_HAND: return {0, kIntMax};
        case K::GAME_QUALITY_LEVEL: return {0, engine::Engine::kQualityLevels - 1};
        case K::GAME_DIFFICULTY_LEVEL: return {0, 2};
        case K::PLAYER_SELECTED: return {0, GameContants::Total_Players - 1};
        case K::SIMPLE_SWORD_SELECTED: return {0, 4};
        case K::KATANA_SWORD_SELECTED: return {0, 3};
        case K::SHURIKEN_SELECTED: return {0, 2};
        case K::SHIELD_SELECTED: return {0, 1};
        case K::PLAYER_STATES_VALUES:
        case K::SIMPLE_SWORD_STATES_VALUES:
        case K::KATANA_SWORD_STATES_VALUES:
        case K::SHURIKEN_STATES_VALUES:
        case K::SHIELD_STATES_VALUES: return {0, kStatMax};
        default: return {0, 1};  // the flags
    }
}

size_t StatsCount(PlayPrefName name) {
    switch (name) {
        case K::PLAYER_STATES_VALUES: return 4;
        case K::SHIELD_STATES_VALUES: return 1;
        default: return 2;
    }
}

int ReadStoredInt(PlayPrefName name, int defaultValue) {
    const std::string key = PrefKey(name);
    const StoredRange r = RangeOf(name);
    const int stored = engine::store().getInt(key, defaultValue);
    // The default passes through the clamp too. Coins stored as -50 read as 0.
    const int sane = std::clamp(stored, r.min, r.max);
    if (sane != stored) logRepair(key, std::to_string(stored), std::to_string(sane));
    return sane;
}

int ReadStoredIndex(PlayPrefName name, int defaultValue) {
    const std::string key = PrefKey(name);
    const StoredRange r = RangeOf(name);
    // Makes the fallback itself a valid index: a default of 5 for SHIELD_SELECTED, range 0 to 1,
    // becomes 0.
    const int fallback = defaultValue >= r.min && defaultValue <= r.max ? defaultValue : r.min;
    const int stored = engine::store().getInt(key, fallback);
    // No clamping here: SHURIKEN_SELECTED holding 7 with a default of 0 reads as 0, not as the
    // nearest index 2, which may be locked.
    if (stored >= r.min && stored <= r.max) return stored;
    logRepair(key, std::to_string(stored), std::to_string(fallback));
    return fallback;
}

namespace {
// The unlock flag that says a selected item was bought.
std::optional<PlayPrefName> UnlockKeyOf(PlayPrefName selected) {
    switch (selected) {
        case K::PLAYER_SELECTED: return K::UNLOCK_PLAYER;
        case K::SIMPLE_SWORD_SELECTED: return K::UNLOCK_SIMPLE_SWORD;
        case K::KATANA_SWORD_SELECTED: return K::UNLOCK_KATANA_SWORD;
        case K::SHURIKEN_SELECTED: return K::UNLOCK_SHURIKEN;
        case K::SHIELD_SELECTED: return K::UNLOCK_SHIELD;
        default: return std::nullopt;
    }
}
}  // namespace

int ReadStoredSelection(PlayPrefName name, int defaultValue) {
    const int index = ReadStoredIndex(name, defaultValue);
    const std::optional<PlayPrefName> unlock = UnlockKeyOf(name);
    // The first item of every class comes with the game; its flag is never read.
    if (index == 0 || !unlock) return index;
    // The flag's key carries the item's index: KATANA_SWORD_SELECTED holding 2 is checked against
    // UNLOCK_KATANA_SWORD2.
    const std::string flag = PrefKey(*unlock, index);
    if (ReadStoredFlag(flag, 0) || ReadStoredFlag(K::UNLOCK_ALL, 0)) return index;
    engine::log("profile: " + PrefKey(name) + " holds " + std::to_string(index) + ", an item not bought (" + flag +
                " is not set); reading 0 (the stored value is kept until it changes)");
    return 0;
}

bool ReadStoredFlag(const std::string& key, int defaultValue, FlagReading reading) {
    const int stored = engine::store().getInt(key, defaultValue);
    // The hasKey test keeps an unusual default from being logged as if it had been stored.
    if (stored != 0 && stored != 1 && engine::store().hasKey(key))
        engine::log("profile: " + key + " holds " + std::to_string(stored) + ", not 0 or 1");
    // A stored 2 is set under NonZeroIsSet and not set under OnlyOneIsSet.
    return reading == FlagReading::NonZeroIsSet ? stored != 0 : stored == 1;
}

bool ReadStoredFlag(PlayPrefName name, int defaultValue, FlagReading reading) {
    return ReadStoredFlag(PrefKey(name), defaultValue, reading);
}

float ReadStoredVolume(PlayPrefName name, float defaultValue) {
    const std::string key = PrefKey(name);
    const float stored = engine::store().getFloat(key, defaultValue);
    // NaN has no nearest volume; infinities clamp like any other number.
    float sane = std::isnan(stored) ? defaultValue : std::clamp(stored, 0.0f, 1.0f);
    // Reached only when the default is NaN as well, so the result is always a number from 0 to 1.
    if (std::isnan(sane)) sane = 1.0f;
    // NaN differs from every number, so a stored NaN is logged too.
    if (sane != stored) logRepair(key, storedText(key), std::to_string(sane));
    return sane;
}

GameContants::GamePlayMode ReadStoredDifficulty() {
    using Mode = GameContants::GamePlayMode;
    const std::string key = PrefKey(K::GAME_DIFFICULTY_LEVEL);
    // Read directly, because ReadStoredInt would clamp a stored 7 to 2 and make it Hard; here it
    // falls through to Easy.
    const int stored = engine::store().getInt(key, 0);
    if (stored == 2) return Mode::Hard;
    if (stored == 1) return Mode::Medium;
    if (stored != 0) logRepair(key, std::to_string(stored), "0 (Easy)");
    return Mode::Easy;
}

StatsRead ReadStoredStats(PlayPrefName name, int index, std::string_view defaultText) {
    const std::string key = PrefKey(name, index);
    const size_t count = StatsCount(name);
    StatsRead read;
    // A missing key yields defaultText, which then takes the same path as stored text, so a
    // well-formed default within 0 to 100 is not marked repaired.
    const std::string stored = engine::store().getString(key, defaultText);
    if (auto parts = SplitInts(stored, count)) {
        read.values = std::move(*parts);
    } else {
        // A value of another type reads as the default text: report what is there.
        engine::log("profile: " + key + " holds \"" + storedText(key) + "\", not " + std::to_string(count) +
                    " comma-separated values; using \"" + std::string(defaultText) + "\"");
        // If defaultText does not split either, zeros fill in, so callers can rely on exactly
        // count values.
        read.values = SplitInts(defaultText, count).value_or(std::vector<int>(count, 0));
        read.repaired = true;
        return read;
    }
    bool clamped = false;
    for (int& v : read.values) {
        // Each part is clamped on its own: a fighter's "120,50,-5,50" becomes 100,50,0,50, and the
        // good parts survive.
        const int sane = std::clamp(v, 0, kStatMax);
        clamped = clamped || sane != v;
        v = sane;
    }
    if (clamped) {
        logRepair(key, "\"" + stored + "\"", "\"" + JoinInts(read.values) + "\"");
        read.repaired = true;
    }
    return read;
}

StatsRead ReadStoredStatsAtLeast(PlayPrefName name, int index, std::string_view startText) {
    StatsRead read = ReadStoredStats(name, index, startText);
    // A start text that does not split becomes zeros, which raise nothing because the values are
    // already at least 0.
    const std::vector<int> start = SplitInts(startText, StatsCount(name)).value_or(std::vector<int>(read.values.size(), 0));
    std::vector<int> raised = read.values;
    // Takes the larger of each pair: 30,60,50,50 against a start of 40,50,50,50 gives 40,60,50,50.
    for (size_t i = 0; i < raised.size() && i < start.size(); ++i) raised[i] = std::max(raised[i], start[i]);
    if (raised != read.values) {
        const std::string key = PrefKey(name, index);
        engine::log("profile: " + key + " reads \"" + JoinInts(read.values) + "\", below the starting \"" +
                    std::string(startText) + "\"; reading \"" + JoinInts(raised) +
                    "\" (the stored value is kept until it changes)");
        read.values = std::move(raised);
        // Marked even when the stored text was well formed and in range, since the values returned
        // still differ from those stored.
        read.repaired = true;
    }
    return read;
}

OpponentStatusRead ReadStoredOpponentStatus(int fighter, std::string_view defaultText) {
    auto& store = engine::store();
    const std::string key = PrefKey(K::UNLOCK_OPPONENT_STATUS, fighter);
    OpponentStatusRead read;
    std::vector<std::string> fallback =
        SplitTexts(defaultText, kLadderEntries).value_or(std::vector<std::string>(kLadderEntries, "0"));
    // A missing ladder is a fresh one, not a repair: the default is returned with repaired false
    // and stored empty.
    if (!store.hasKey(key)) {
        read.entries = std::move(fallback);
        return read;
    }
    // A value of another type reads as empty text here, which is malformed too.
    read.stored = store.textOf(key).value_or("");
    auto entries = SplitTexts(store.getString(key, ""), kLadderEntries);
    // Each later test is joined to ok with &&, so a failed split never reaches the entries of the
    // empty optional.
    bool ok = entries.has_value();
    if (ok)
        for (const std::string& e : *entries) ok = ok && (e == "0" || e == "1");
    // The fighter's own slot and the first opponent are open from the start.
    ok = ok && (*entries)[0] == "1" && (*entries)[1] == "1";
    if (ok) {
        read.entries = std::move(*entries);
    } else {
        // The ladder is replaced whole, not entry by entry: one "2" among eleven entries, or a "0"
        // in either of the first two, brings back the default. Nothing is logged here; stored and
        // repaired give the caller what it needs to report it.
        read.entries = std::move(fallback);
        read.repaired = true;
    }
    return read;
}
