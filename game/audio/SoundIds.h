#pragma once
// The sound manager's music and sounds by name. The numbers are the ids the
// scene's bound operations pass (PlayMusic 0, PlaySound 7) and stay as they are.
enum class Music : int {
    MainMenu = 0,
    GamePlay = 1,  // the track picked in the settings
    CutScene = 2,
};

enum class Sound : int {
    Button = 0,
    LevelFail = 1,
    LevelComplete = 2,
    ItemCollect = 3,
    ItemDrop = 4,
    LetterTyping = 5,
    GameReady = 6,
    SpinStart = 7,
    SpinCheering = 8,
    SpinHop = 9,
    SpinFailure = 10,
    SpinCoins = 11,
};

// The fight's own sounds, started by the fight's events (not by the scene's
// operations): they play over the others on a player of their own.
enum class FightSound : int {
    GuardCue = 0,   // a guard's blow is coming
    HeavyCue = 1,   // ... one that goes through a held block
};
