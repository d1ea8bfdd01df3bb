#pragma once
// Plain-text log lines. Every line goes to standard error and, when a file is
// attached (the desktop), to that file too. The last lines are kept in memory so
// tests and the driver can read what was logged.
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void line(std::string_view text);
    // Also write every later line to this file (appended). False when it cannot open.
    bool attachFile(const std::string& path);
    void setEchoToStderr(bool echo) { echo_ = echo; }

    // The most recent lines, oldest first (at most kKept).
    std::vector<std::string> recent() const;
    bool contains(std::string_view text) const;  // some kept line equals text
    void clearRecent() { recent_.clear(); }
    static constexpr size_t kKept = 2000;

private:
    std::deque<std::string> recent_;
    std::FILE* file_ = nullptr;
    bool echo_ = true;
};

}  // namespace engine
