#pragma once
// What the bot tells as it plays, one short line each, and what each level or
// duel it played came to:
//
//   bot: level 1 on Medium: First kill the guards which placed on castle gate and then go inside!
//   bot: kill 1/4
//   bot: item 1/1 picked up
//   bot: level 1 complete with 251 s left: paid 751 coins (level bonus 500, time bonus 251); 3251 in hand
//   bot: level 3 failed: the fighter fell
//   bot: giving up on Guard7 for now: no nearer in 15 s
//   bot: level 8 abandoned: not won within its 475 s (6 of 7 kills; going for Guard7)
//   bot: fight: fighter landed 14, guards landed 3, fighter blocked 1, ...
//
// (after each result, the fight's counts of that level or duel: kit/combat/FightLog.h)
// It watches the game, not the bot: the objective on screen, the level's
// counts, the HUD's result and the complete dialog's texts.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class GamePlayController;
class HUD;

namespace app {

struct BotOutcome {
    bool duel = false;
    int level = 0;             // the story level (0-based), or the opponent's position in a duel
    std::string result;        // "complete", "failed" or "abandoned" (by the bot, out of time)
    int kills = 0, required = 0;
    int items = 0, itemsNeeded = 0;
    int timeLeft = 0;          // seconds on the countdown (0 on Easy)
    int paid = 0;              // coins the result paid
    std::string fight;         // the fight's counts (FightLog::Summary)
    std::string line() const;  // as it is told
};

class BotNarrator {
public:
    void SetOutput(std::ostream* out) { out_ = out; }
    // Once a frame, before the bot acts.
    void Watch(HUD* hud);
    // A line of the bot's own (what it gives up).
    void Tell(const std::string& line) { Say(line); }
    // The bot ends the level unwon: its time limit is over; `doing` is what it
    // was doing then.
    void Abandon(HUD& hud, int limitSeconds, const std::string& doing);
    void Forget();  // a new scene
    const std::vector<BotOutcome>& outcomes() const { return outcomes_; }

private:
    void Say(const std::string& line);
    void Start(HUD& hud);
    void Finish(HUD& hud);
    GamePlayController* Objectives();

    std::ostream* out_ = nullptr;
    bool started_ = false, finished_ = false;
    int kills_ = 0, items_ = 0;
    engine::Ref<engine::Component> goals_;
    double nextSearch_ = 0;
    std::vector<BotOutcome> outcomes_;
};

}  // namespace app
