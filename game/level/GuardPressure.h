#pragma once
// How hard the guards press the fighter on each difficulty: one row a
// difficulty, read as a guard starts (GuardAIController).
//
// - healthScale: a story-level guard's maximum health is its template's times
//   this (the game's rule: 1, 2, 4; a duel opponent keeps its own);
// - cooldownScale: the wait between a guard's turns with the attack token is
//   its template's times this, in levels and duels alike (a quicker cadence);
// - attackTokens: how many guards may be at the fighter at once;
// - blockChanceBonus: added to a guard's chance of meeting a swing with its
//   guard up.
//
// The cue before every blow (telegraphSeconds) is the same on every
// difficulty: a player can always read a blow coming.
#include "game/state/GameContants.h"

struct GuardPressure {
    float healthScale;
    float cooldownScale;
    int attackTokens;
    float blockChanceBonus;

    static const GuardPressure& Of(GameContants::GamePlayMode mode);
    // The difficulty being played now.
    static const GuardPressure& Now();
};
