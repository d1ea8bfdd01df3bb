#pragma once
// The level's dialogs by id: what other screens name when they ask the HUD for
// one, and what its close and rate buttons pass to say which dialog they close.
enum class Dialogs : int {
    Objective = 0,
    Paused = 1,
    Failed = 2,
    Complete = 3,
    RateUs = 4,
};
