/*
 * Builds the scene's sound object: a root with the manager component and three child objects, each
 * with its own audio source. The sources are wired into the manager first, then its music and
 * effect fields are filled from the one clip set that GameAudio() returns. Nothing is played here;
 * the builder only leaves the manager with its references set.
 */
#include "content/audio/SoundManagerObject.h"

#include "content/audio/GameAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/audio/SoundManager.h"

namespace content {

void BuildSoundManagerObject(engine::Scene& scene) {
    const GameAudioClips& clips = GameAudio();
    engine::GameObject& root = scene.createRoot("SoundManager");
    auto& manager = root.addComponent<SoundManager>();

    auto& music = root.createChild("MusicSource").addComponent<engine::AudioSource>();
    music.loop = true;  // the tracks are written to loop without a seam
    // Only the music source is told to loop; the two effect sources keep the component's own
    // default.
    auto& sound = root.createChild("SoundSource").addComponent<engine::AudioSource>();
    auto& extra = root.createChild("SoundExtraSource").addComponent<engine::AudioSource>();
    manager.musicAudioSource = music;
    manager.soundAudioSource = sound;
    manager.soundExtraAudioSource = extra;

    manager.mainMenuMusic = clips.mainMenuMusic;
    manager.cutSceneMusic = clips.cutSceneMusic;
    manager.gamePlayMusic01 = clips.gamePlayMusic01;
    manager.gamePlayMusic02 = clips.gamePlayMusic02;
    manager.gamePlayMusic03 = clips.gamePlayMusic03;
    // The unnumbered field starts on the first of the three tracks, so it already has a clip when
    // the builder returns.
    manager.gamePlayMusic = clips.gamePlayMusic01;

    manager.buttonSound = clips.buttonSound;
    manager.levelFailSound = clips.levelFailSound;
    manager.levelCompleteSound = clips.levelCompleteSound;
    manager.itemCollectSound = clips.itemCollectSound;
    manager.itemDropSound = clips.itemDropSound;
    manager.letterTypingSound = clips.letterTypingSound;
    manager.gameReadySound = clips.gameReadySound;
    manager.spinTableStartSound = clips.spinTableStartSound;
    manager.spinCheeringSound = clips.spinCheeringSound;
    manager.spinHopSound = clips.spinHopSound;
    manager.spinFailureSound = clips.spinFailureSound;
    manager.spinCoinsCollectionSound = clips.spinCoinsCollectionSound;
    manager.guardCueSound = clips.guardCueSound;
    manager.heavyCueSound = clips.heavyCueSound;
}

}  // namespace content
