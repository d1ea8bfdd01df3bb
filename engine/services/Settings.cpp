#include "engine/services/Settings.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/services/Log.h"

namespace engine {

namespace {

// Only a regular file of at most kMaxSettingsBytes: a device or a pipe given as
// the settings would never end (or fill the memory). Opened without blocking so
// that a pipe swapped in after the check cannot hang the start either.
bool readBounded(const std::string& path, std::string& out, std::string& reason) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) reason = std::strerror(errno);
    else if (S_ISDIR(st.st_mode)) reason = "it is a folder", ok = false;
    else if (!S_ISREG(st.st_mode)) reason = "it is not a regular file", ok = false;
    else if (st.st_size > static_cast<off_t>(Settings::kMaxSettingsBytes))
        reason = "it is larger than " + std::to_string(Settings::kMaxSettingsBytes) + " bytes", ok = false;
    char buf[8192];
    while (ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = std::strerror(errno);
            ok = false;
        } else if (n == 0) {
            break;
        } else if (out.size() + static_cast<size_t>(n) > Settings::kMaxSettingsBytes) {
            reason = "it grew past " + std::to_string(Settings::kMaxSettingsBytes) + " bytes while read";
            ok = false;
        } else {
            out.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return ok;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// '#' opens a comment at the start of a line or after whitespace, so that
// "key = value  # note" works while a link such as ".../page#part" keeps its '#'.
std::string_view stripComment(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || isSpace(s[i - 1]))) return s.substr(0, i);
    return s;
}

bool isBoolText(std::string_view v) { return v == "true" || v == "false" || v == "1" || v == "0"; }
bool isSwitch(std::string_view defaultValue) { return defaultValue == "true" || defaultValue == "false"; }

}  // namespace

void Settings::addDefaults(const Values& defaults) {
    for (const auto& [key, value] : defaults) {
        defaults_[key] = value;
        values_[key] = value;
    }
}

bool Settings::loadFile(const std::string& path, Log& log) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        log.warning("settings: " + path + " not found, using built-in defaults");
        return false;
    }
    std::string contents, reason;
    if (!readBounded(path, contents, reason)) {
        log.warning("settings: cannot read " + path + " (" + reason + "), using built-in defaults");
        return false;
    }
    std::istringstream in(contents);

    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string_view text = trim(stripComment(raw));
        if (text.empty()) continue;
        const std::string where = "settings: " + path + ":" + std::to_string(lineNo) + ": ";

        // Values are never echoed into the log: a settings file can hold ids that
        // are not meant to be shared.
        size_t eq = text.find('=');
        if (eq == std::string_view::npos) {
            log.warning(where + "no '=' in this line, skipped");
            continue;
        }
        std::string_view key = trim(text.substr(0, eq));
        std::string_view value = trim(text.substr(eq + 1));
        if (key.empty()) {
            log.warning(where + "no key before '=', skipped");
            continue;
        }
        auto def = defaults_.find(key);
        if (def == defaults_.end()) {
            log.warning(where + "unknown key \"" + std::string(key) + "\", skipped");
            continue;
        }
        if (isSwitch(def->second) && !isBoolText(value)) {
            log.warning(where + "\"" + std::string(key) + "\" must be true or false, skipped");
            continue;
        }
        values_[std::string(key)] = std::string(value);
    }
    if (in.bad()) {
        log.warning("settings: reading " + path + " stopped at line " + std::to_string(lineNo) + " (" +
                 std::strerror(errno) + ")");
        return false;
    }
    return true;
}

const std::string& Settings::get(std::string_view key) const {
    static const std::string empty;
    auto it = values_.find(key);
    return it == values_.end() ? empty : it->second;
}

bool Settings::getBool(std::string_view key) const {
    const std::string& v = get(key);
    return v == "true" || v == "1";
}

}  // namespace engine
