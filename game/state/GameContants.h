#pragma once
// The game's constants, level table and live game state. Static for the whole
// run: nothing resets it between scenes. Its saved part is loaded once per run
// by the one-time profile load (ProfileLoad.h).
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

    // Live state, with its start values. Each field is listed once more, with
    // its name, in GameStateFields.h.
    static inline int currentGameQualityLevel = 4;
    static inline GamePlayMode currentGPMOde = GamePlayMode::Easy;
    static inline bool isDungeonModeActivated = false;
    static inline bool isGPCameraFixed = false;
    static inline bool isPrefInitialized = false;
    static inline bool isLevelSelectionMenu = false;
    static inline bool isAllGameUnlocked = false;
    static inline int currentLevel = 3;  // replaced by UnlockedLevel when the menu root is made
    static inline int currentPlayer = 0;
    static inline int currentOpponentPlayer = 0;
    static inline int currentOpponentOrder = 0;
    static inline int currentSimpleSword = 0;
    static inline int currentKatanaSword = 0;
    static inline int currentShuriken = 0;
    static inline int currentShield = 0;
    static inline int currentScene = static_cast<int>(SceneNames::MainMenu);
    static inline int currentGameState = static_cast<int>(GameStates::GamePlay);
    static inline int coinsInHand = 0;
    static inline int spinInHand = 0;
    static inline int UnlockedLevel = 0;
    static inline int UnlockOpponentPlayers = 0;

    static const std::array<std::string, Total_Levels> objectivesText;
    static const std::array<int, Total_Levels> Enemy_Death_Required_Counter;
    static const std::array<int, Total_Levels> timeRequiredForEachLevel;

    // Add a signed amount (negative to spend), clamp at 0, store and save; return
    // the new balance. A sum past the largest int stops there instead of wrapping.
    static int AddedCoins(int pVal);
    static int AddedSpins(int pVal);

    // Countdown of a level index; the dungeon uses the opponent index, and
    // indexes past the table use its last entry.
    static int TimeForLevel(int index);

    // Back to the start values (those written above, for every field listed in
    // GameStateFields.h). The game never calls it (the state lives for the whole
    // run); a fresh run of the app and the tests do.
    static void ResetToStartValues();
};
