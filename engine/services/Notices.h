#pragma once
// Notices for the player: the few things the game must not keep to its log
// (today only a profile that cannot be saved). The desktop shows each one in
// the window; headless, each goes to standard error as one line.
//
// - show() keeps the text and hands it to onShow; with no onShow set (no
//   front-end yet, or a test) the line goes to standard error.
// - Nothing here decides how often a notice is worth showing: the caller does.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Notices {
public:
    void show(const std::string& text);
    const std::vector<std::string>& shown() const { return shown_; }

    std::function<void(const std::string&)> onShow;

private:
    std::vector<std::string> shown_;
};

}  // namespace engine
