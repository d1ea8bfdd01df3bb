#pragma once
// The game's constants, its level table and the two currency operations. The
// live state of a run (the level chosen, the coins in hand...) is the run's
// PlaySession (PlaySession.h), which the engine owns.
//
// The class name is spelled as the saved content and every screen know it; do
// not "fix" it.
#include <array>
#include <string>

class GameContants {
public:
    GameContants() = delete;

    static constexpr int Total_Levels = 10;
    static constexpr int Total_Players = 11;
    static constexpr int Default_Coins_In_Hand = 2500;
    static constexpr int Default_Spins_In_Hand = 2;
    static inline const std::string rateUsText = "Do you want to rate us?";
    // The three links are settings ("link.more_games", "link.rate_us",
    // "link.privacy_policy"); every screen that opens one asks here.
    static std::string MoreGames();
    static std::string RateUS();
    static std::string PrivacyPolice();

    enum class SceneNames : int { Loading = 0, MainMenu = 1, GamePlay = 2 };
    enum class GameStates : int { Pause = 0, GamePlay = 1 };
    enum class GamePlayMode : int { Easy = 0, Medium = 1, Hard = 2 };
    // The keys of the saved profile. Only the names reach the store (see
    // PlayPrefs.h); the numbers are kept as declared.
    enum class PlayPrefNames : int {
        UNLOCK_LEVEL = 0,
        UNLOCK_PLAYER = 1000,
        COINS_IN_HAND = 2000,
        REMOVE_ADS = 3000,
        RATE_US = 4000,
        MUSIC_VOL = 5000,
        SOUND_VOL = 6000,
        MUSIC_STATUS = 7000,
        SOUND_STATUS = 8000,
        GAME_QUALITY_LEVEL = 9000,
        GAME_DIFFICULTY_LEVEL = 10000,
        PLAYER_STATES_VALUES = 11000,
        PLAYER_SELECTED = 12000,
        SPIN_IN_HAND = 13000,
        SIMPLE_SWORD_STATES_VALUES = 14000,
        KATANA_SWORD_STATES_VALUES = 15000,
        SHURIKEN_STATES_VALUES = 16000,
        SHIELD_STATES_VALUES = 17000,
        SIMPLE_SWORD_SELECTED = 18000,
        KATANA_SWORD_SELECTED = 19000,
        SHURIKEN_SELECTED = 20000,
        SHIELD_SELECTED = 21000,
        UNLOCK_SIMPLE_SWORD = 22000,
        UNLOCK_KATANA_SWORD = 23000,
        UNLOCK_SHURIKEN = 24000,
        UNLOCK_SHIELD = 25000,
        UNLOCK_OPPONENT_STATUS = 26000,
        UNLOCK_ALL = 27000,
        CURRENT_DAY = 28000,
        // The phone buzzes on a blow taken unless this is 0 (a flag, 1 by default).
        VIBRATION_STATUS = 29000,
    };

    static const std::array<std::string, Total_Levels> objectivesText;
    static const std::array<int, Total_Levels> Enemy_Death_Required_Counter;
    static const std::array<int, Total_Levels> timeRequiredForEachLevel;

    // Add a signed amount (negative to spend) to the session's coinsInHand (or
    // spinInHand), clamp at 0, store and save; return the new balance. A sum
    // past the largest int stops there instead of wrapping.
    static int AddedCoins(int pVal);
    static int AddedSpins(int pVal);

    // Countdown of a level index; the dungeon uses the opponent index, and
    // indexes past the table use its last entry.
    static int TimeForLevel(int index);
};
