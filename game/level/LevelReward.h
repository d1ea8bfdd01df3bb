#pragma once
// What a won story level or duel pays and unlocks: a pure rule, on what the
// win was (RewardFor). The level's session pays it (LevelSession.h) and the
// HUD writes the complete dialog's texts from it.
//
// - The level bonus is 500 + 50 x the level (in a duel, x the ladder position).
// - The time bonus is the countdown's seconds left x (the level + 1), on the
//   first clear of the newest unlocked level only, and not for the last level
//   (index 9, which unlocks nothing); a replay earns 0 for time. In a duel it
//   is the seconds left x (the position + 1) for every position of the ladder
//   (0 to 10); past its end, 0.
// - A first clear unlocks the next level; a duel won at a position of the
//   ladder unlocks the next position.
// - The total is the two bonuses; it is what is paid.
//
//   level (first clear)  0    1    2    3    4    5    6    7    8    9
//   level bonus         500  550  600  650  700  750  800  850  900  950
//   time bonus x         1    2    3    4    5    6    7    8    9    -
struct LevelOutcome {
    bool duel = false;
    int index = 0;           // the level (0-based), or the duel's ladder position
    int unlockedBefore = 0;  // the highest unlocked level when the win came (levels only)
    int secondsLeft = 0;     // on the countdown (its scene value on Easy, where it never runs)
};

struct Reward {
    int levelBonus = 0;
    int timeBonus = 0;
    int total = 0;
    bool unlocksNextLevel = false;
    bool unlocksNextOpponent = false;
};

Reward RewardFor(const LevelOutcome& outcome);
