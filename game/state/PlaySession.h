#pragma once
// The live state of one run of the game: what every scene reads and writes
// (the level chosen, the coins in hand, the mode, the game state of a level in
// play...), each field with its start value. The engine owns one per run as a
// game service (engine/services/GameServices.h), so a new run of the app (a
// new engine) starts from these values and two engines in one process share
// none of it. Its saved part is loaded once per run by the one-time profile
// load (ProfileLoad.h); within the run it is the truth.
//
// The constants, the level table and the currency operations stay in
// GameContants; the field names are the ones the saved content, the screens
// and the driver (`print state.FIELD`) know.
#include "game/state/GameContants.h"

struct PlaySession {
    using GamePlayMode = GameContants::GamePlayMode;
    using GameStates = GameContants::GameStates;
    using SceneNames = GameContants::SceneNames;

    // Each field is listed once more, with its name, in GameStateFields.h.
    int currentGameQualityLevel = 4;
    GamePlayMode currentGPMOde = GamePlayMode::Easy;
    bool isDungeonModeActivated = false;
    bool isGPCameraFixed = false;
    bool isPrefInitialized = false;
    bool isLevelSelectionMenu = false;
    bool isAllGameUnlocked = false;
    int currentLevel = 3;  // replaced by UnlockedLevel when the menu root is made
    int currentPlayer = 0;
    int currentOpponentPlayer = 0;
    int currentOpponentOrder = 0;
    int currentSimpleSword = 0;
    int currentKatanaSword = 0;
    int currentShuriken = 0;
    int currentShield = 0;
    int currentScene = static_cast<int>(SceneNames::MainMenu);
    int currentGameState = static_cast<int>(GameStates::GamePlay);
    int coinsInHand = 0;
    int spinInHand = 0;
    int UnlockedLevel = 0;
    int UnlockOpponentPlayers = 0;

    // Back to the start values above. The game never calls it (a new engine
    // is a new session); tests that play two runs on one engine do.
    void reset() { *this = PlaySession{}; }
};

// The running engine's session (made at its first use in the run).
PlaySession& session();
