#pragma once
// Plain-text log lines, each with a level:
// - Diagnostic: the game's own running commentary ("CP:::::4", "WheelTurn", an
//   ad network's event). It goes to the log file only, unless the terminal is
//   set to show everything (--verbose).
// - Warning: something is missing or malformed and a default stands in (a bad
//   settings line, a stored value out of range, a scene object not wired).
// - Error: something the player would notice failed (a save, a shader).
// Warnings and errors also go to standard error. The last lines of every level
// are kept in memory so tests and the driver can read what was logged.
//
// The log file is appended to and kept bounded: when it grows past its size it
// becomes FILE.1 (FILE.1 becomes FILE.2, the oldest goes), and a fresh FILE
// starts, so at most three files of that size exist. It is the player's own,
// as the profile beside it is: made readable by its owner only (0600, and an
// older one is tightened), and only ever a regular file at that path. Nothing
// planted there is written through: a symbolic link is not followed, and a
// FIFO or a device is refused without waiting on it; the log then goes on
// without a file.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Diagnostic, Warning, Error };

class Log {
public:
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void line(std::string_view text) { write(LogLevel::Diagnostic, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    // Also write every later line to this file (appended, rotated past
    // maxBytes as above). False when it cannot open, or the path is not a
    // regular file; fileError() then says why.
    bool attachFile(const std::string& path, uint64_t maxBytes = kDefaultFileBytes);
    const std::string& filePath() const { return path_; }
    const std::string& fileError() const { return fileError_; }
    static constexpr uint64_t kDefaultFileBytes = 1024 * 1024;
    static constexpr int kOldFilesKept = 2;

    // Lines at this level or above go to standard error (Warning unless told).
    void setTerminalLevel(LogLevel level) { terminal_ = level; }
    // Nothing to standard error at all (tests that make noise on purpose).
    void setEchoToStderr(bool echo) { echo_ = echo; }
    // Where the terminal's lines go (standard error unless told; tests read a file).
    void setTerminalStream(std::FILE* stream) { terminalStream_ = stream; }

    // The most recent lines, oldest first (at most kKept), of every level.
    std::vector<std::string> recent() const;
    bool contains(std::string_view text) const;  // some kept line equals text
    void clearRecent() { recent_.clear(); }
    static constexpr size_t kKept = 2000;

private:
    bool openFile();
    void rotate();

    std::deque<std::string> recent_;
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string fileError_;
    uint64_t maxBytes_ = kDefaultFileBytes;
    uint64_t fileBytes_ = 0;
    LogLevel terminal_ = LogLevel::Warning;
    std::FILE* terminalStream_ = stderr;
    bool echo_ = true;
};

}  // namespace engine
