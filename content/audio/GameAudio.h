#pragma once
// The game's clips, shared for the rest of the process: every main-menu load
// builds a sound manager object, and only the first one keeps running.
//
// A clip knows its length at once, but its samples are synthesised only when
// made (engine/audio/AudioClip.h): headless runs never make them; the window
// makes them on a worker, in the order ByFirstNeed() gives, and the mixer makes
// one itself if it is needed before the worker got to it.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

struct GameAudioClips {
    // Music.
    engine::ClipRef mainMenuMusic, cutSceneMusic, gamePlayMusic01, gamePlayMusic02, gamePlayMusic03;
    // Sounds, in sound-id order 0..11.
    engine::ClipRef buttonSound, levelFailSound, levelCompleteSound, itemCollectSound, itemDropSound,
        letterTypingSound, gameReadySound, spinTableStartSound, spinCheeringSound, spinHopSound, spinFailureSound,
        spinCoinsCollectionSound;
    // The fight's blows, by spark kind (engine::Sparks): hit, block, heavy, parry;
    // and the guards' cues before a blow (SoundManager::PlayFightSound).
    engine::ClipRef hitSound, blockSound, heavySound, parrySound, guardCueSound, heavyCueSound;
};

const GameAudioClips& GameAudio();

// Every clip, the one the player hears first (the menu music) first, then the
// button sound and the other sounds, then the other tracks.
std::vector<engine::ClipRef> ByFirstNeed(const GameAudioClips& clips);

// The builders behind it, one clip each (named after its sound manager field).
namespace clips {
engine::ClipRef MainMenuMusic();
engine::ClipRef CutSceneMusic();
engine::ClipRef GamePlayMusic01();
engine::ClipRef GamePlayMusic02();
engine::ClipRef GamePlayMusic03();

engine::ClipRef ButtonSound();
engine::ClipRef LevelFailSound();
engine::ClipRef LevelCompleteSound();
engine::ClipRef ItemCollectSound();
engine::ClipRef ItemDropSound();
engine::ClipRef LetterTypingSound();
engine::ClipRef GameReadySound();
engine::ClipRef SpinTableStartSound();
engine::ClipRef SpinCheeringSound();
engine::ClipRef SpinHopSound();
engine::ClipRef SpinFailureSound();
engine::ClipRef SpinCoinsCollectionSound();
engine::ClipRef HitSound();
engine::ClipRef BlockSound();
engine::ClipRef HeavySound();
engine::ClipRef GuardCueSound();
engine::ClipRef HeavyCueSound();
engine::ClipRef ParrySound();
}  // namespace clips

}  // namespace content
