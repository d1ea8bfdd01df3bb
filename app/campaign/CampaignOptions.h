#pragma once
// What `bladekeep --campaign DIFFICULTY` is asked to play: the difficulty, how
// many story levels from the first and how many duels of the dungeon ladder
// from its first rung (all ten of each unless told), and the tries it gives
// each before it calls it a wall.
#include <optional>
#include <string_view>

#include "game/dungeon/OpponentLadder.h"
#include "game/state/GameContants.h"

namespace app::campaign {

using Difficulty = GameContants::GamePlayMode;

// A level or duel not won in this many tries is a wall: the part of the
// campaign it is in (the story, the ladder) ends there.
inline constexpr int kMostTries = 10;
inline constexpr int kLadderDuels = kLadderPositions - 1;

struct CampaignOptions {
    Difficulty difficulty = Difficulty::Easy;
    int levels = GameContants::Total_Levels;
    int duels = kLadderDuels;
};

// "easy", "medium", "hard" as the command line takes them; nothing otherwise.
std::optional<Difficulty> DifficultyNamed(std::string_view word);
const char* DifficultyWord(Difficulty difficulty);

}  // namespace app::campaign
