#include "content/audio/GameAudio.h"

#include <future>

namespace content {

const GameAudioClips& GameAudio() {
    static const GameAudioClips clips = [] {
        // The tracks are the slow part and share nothing, so they render side by side.
        auto track = [](engine::ClipRef (*make)()) { return std::async(std::launch::async, make); };
        auto mainMenu = track(clips::MainMenuMusic);
        auto cutScene = track(clips::CutSceneMusic);
        auto play01 = track(clips::GamePlayMusic01);
        auto play02 = track(clips::GamePlayMusic02);
        auto play03 = track(clips::GamePlayMusic03);
        GameAudioClips c;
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
        c.mainMenuMusic = mainMenu.get();
        c.cutSceneMusic = cutScene.get();
        c.gamePlayMusic01 = play01.get();
        c.gamePlayMusic02 = play02.get();
        c.gamePlayMusic03 = play03.get();
        return c;
    }();
    return clips;
}

}  // namespace content
