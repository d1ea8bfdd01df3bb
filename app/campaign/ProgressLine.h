#pragma once
// The campaign's line on standard error while it plays ("campaign hard: level
// 5, try 3, 41 s of play"), written over itself, when standard error is a
// terminal; nothing otherwise, so logs and pipes get only the table.
#include <functional>
#include <string>

namespace app::campaign {

class ProgressLine {
public:
    explicit ProgressLine(bool terminal) : on_(terminal) {}
    // After each frame; the line is written again every kEveryFrames.
    void Tick(long frame, const std::function<std::string()>& status);
    // Wipes the line, before other output.
    void Clear();

    static constexpr long kEveryFrames = 240;

private:
    bool on_;
    bool shown_ = false;
};

}  // namespace app::campaign
