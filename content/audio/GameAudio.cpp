/*
 * Gathers the clips that the builders describe into one table, and lists them in the order their
 * samples are wanted. A new clip needs an entry in both functions: one left out of the list is not
 * made ahead by the worker, so the mixer has to make it when it is first played.
 */
#include "content/audio/GameAudio.h"

namespace content {

// The static is initialised once, on the first call, even if several threads arrive together;
// later calls return the same table, so the reference may be kept.
const GameAudioClips& GameAudio() {
    // Only descriptions: a clip's samples come when it is made.
    static const GameAudioClips clips = [] {
        GameAudioClips c;
        c.mainMenuMusic = clips::MainMenuMusic();
        c.cutSceneMusic = clips::CutSceneMusic();
        c.gamePlayMusic01 = clips::GamePlayMusic01();
        c.gamePlayMusic02 = clips::GamePlayMusic02();
        c.gamePlayMusic03 = clips::GamePlayMusic03();
        c.buttonSound = clips::ButtonSound();
        c.levelFailSound = clips::LevelFailSound();
        c.levelCompleteSound = clips::LevelCompleteSound();
        c.itemCollectSound = clips::ItemCollectSound();
        c.itemDropSound = clips::ItemDropSound();
        c.letterTypingSound = clips::LetterTypingSound();
        c.gameReadySound = clips::GameReadySound();
        c.spinTableStartSound = clips::SpinTableStartSound();
        c.spinCheeringSound = clips::SpinCheeringSound();
        c.spinHopSound = clips::SpinHopSound();
        c.spinFailureSound = clips::SpinFailureSound();
        c.spinCoinsCollectionSound = clips::SpinCoinsCollectionSound();
        c.hitSound = clips::HitSound();
        c.blockSound = clips::BlockSound();
        c.heavySound = clips::HeavySound();
        c.guardCueSound = clips::GuardCueSound();
        c.heavyCueSound = clips::HeavyCueSound();
        c.parrySound = clips::ParrySound();
        return c;
    }();
    return clips;
}

// The list copies handles, not sounds: samples made through it are the ones the table's clips use.
// All 23 fields appear once, the long tracks after the menu music held back behind the short
// sounds.
std::vector<engine::ClipRef> ByFirstNeed(const GameAudioClips& c) {
    return {c.mainMenuMusic,      c.buttonSound,       c.spinTableStartSound,      c.spinHopSound,
            c.spinCheeringSound,  c.spinFailureSound,  c.spinCoinsCollectionSound, c.letterTypingSound,
            c.gameReadySound,     c.levelFailSound,    c.levelCompleteSound,       c.itemCollectSound,
            c.itemDropSound,      c.hitSound,          c.blockSound,               c.heavySound,
            c.parrySound,         c.guardCueSound,     c.heavyCueSound,            c.gamePlayMusic01,
            c.cutSceneMusic,      c.gamePlayMusic02,   c.gamePlayMusic03};
}

}  // namespace content
