#pragma once
// The campaign's hands and clock. It runs the game as the headless runner does,
// one fixed frame at a time, and acts between frames only as a player does: a
// press of a button on screen or a drag of a slider (refused as the driver's
// `press` and `slide` are, PlayerPress.h) and the back key. The bot's hands
// play the fights (Autoplay).
//
// Every wait has a limit: one that runs out means the campaign cannot go on
// (a screen that never came, a press refused), and throws CampaignStuck naming
// what it waited for, so a run never hangs.
#include <functional>
#include <stdexcept>
#include <string>

namespace app {
class GameApp;
}

namespace app::campaign {

struct CampaignStuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CampaignHands {
public:
    explicit CampaignHands(GameApp& game) : game_(game) {}
    GameApp& game() { return game_; }
    // Runs after every frame: what watches the fights, the progress line.
    void SetWatcher(std::function<void()> watch) { watch_ = std::move(watch); }

    void Frame();
    void Wait(double seconds);  // frames worth this many seconds, as a player waits
    // Frames until `done` holds, for at most `seconds`; throws CampaignStuck
    // "no WHAT within S s" when it does not.
    void Until(const std::function<bool()>& done, double seconds, const std::string& what);

    // A player waits for an ad on the screen to end before each of these.
    void Press(const std::string& path);  // throws CampaignStuck with the reason when refused
    void Slide(const std::string& path, float value);
    void Back();  // the back key
    // Frames while a full-screen ad is up (as long as the longest an ads plan gives one).
    void WaitOutAd();
    bool Shown(const std::string& path) const;
    long frames() const { return frames_; }

private:
    GameApp& game_;
    std::function<void()> watch_;
    long frames_ = 0;
};

}  // namespace app::campaign
