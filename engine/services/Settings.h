#pragma once
// Settings: the game's links, ad ids and test switches. Built-in defaults,
// overridden by a settings file of "key = value" lines ('#' starts a comment).
// A missing file, an unreadable line or an unknown key gives one log line and
// leaves the default in place.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Log;

class Settings {
public:
    Settings();  // the built-in defaults
    // Reads the file over the defaults. Returns false (after logging why) when the
    // file is missing or unreadable; bad lines are logged and skipped.
    bool loadFile(const std::string& path, Log& log);

    const std::string& get(std::string_view key) const;  // empty when unknown
    bool getBool(std::string_view key) const;            // "true"/"1" are true
    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    const std::map<std::string, std::string, std::less<>>& all() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
