#pragma once
// The game's clips, made by synthesis the first time they are asked for and
// shared for the rest of the process: every main-menu load builds a sound
// manager object, and only the first one keeps running.
#include "engine/audio/AudioClip.h"

namespace content {

struct GameAudioClips {
    // Music.
    engine::ClipRef mainMenuMusic, cutSceneMusic, gamePlayMusic01, gamePlayMusic02, gamePlayMusic03;
    // Sounds, in sound-id order 0..11.
    engine::ClipRef buttonSound, levelFailSound, levelCompleteSound, itemCollectSound, itemDropSound,
        letterTypingSound, gameReadySound, spinTableStartSound, spinCheeringSound, spinHopSound, spinFailureSound,
        spinCoinsCollectionSound;
};

const GameAudioClips& GameAudio();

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
}  // namespace clips

}  // namespace content
