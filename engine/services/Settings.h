#pragma once
// Settings: text values by key, read from a file of "key = value" lines ('#'
// starts a comment) over built-in defaults that the game declares (its links,
// ad ids and test switches; the engine has none of its own).
//
// - Only declared keys can be set from a file; a default of "true" or "false"
//   makes a key a switch, which the file may set only to true, false, 1 or 0.
// - A missing file, an unreadable line or an unknown key gives one log line and
//   leaves the default in place. Values never reach the log.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Log;

class Settings {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // Declares keys with their built-in values (a key declared again takes the new value).
    void addDefaults(const Values& defaults);
    // Reads the file over the defaults. Returns false (after logging why) when the
    // file is missing or unreadable; bad lines are logged and skipped.
    // Only a regular file of at most kMaxSettingsBytes is read.
    bool loadFile(const std::string& path, Log& log);
    static constexpr size_t kMaxSettingsBytes = 1 << 20;

    const std::string& get(std::string_view key) const;  // empty when unknown
    bool getBool(std::string_view key) const;            // "true"/"1" are true
    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    const Values& all() const { return values_; }

private:
    Values defaults_;
    Values values_;
};

}  // namespace engine
