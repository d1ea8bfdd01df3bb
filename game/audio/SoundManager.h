#pragma once
// The single owner of the game's audio: music on one player, short sounds on
// another, by number. One instance for the whole run (the engine's single
// instance, engine/core/SingleInstance.h); it survives scene loads and a
// second copy destroys itself.
//
// Music ids: 0 main menu, 1 gameplay (the picked track), 2 cut scene.
// Sound ids: 0 button, 1 level fail, 2 level complete, 3 item collect, 4 item
// drop, 5 letter typing, 6 game ready, 7 spin start, 8 spin cheering, 9 spin hop,
// 10 spin failure, 11 spin coins. At most one sound starts per frame.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"

namespace engine {
class Operations;
}

class SoundManager : public engine::Component {
    BK_COMPONENT(SoundManager)
public:
    static SoundManager* Instance();

    engine::ClipRef mainMenuMusic, gamePlayMusic, cutSceneMusic;
    engine::ClipRef gamePlayMusic01, gamePlayMusic02, gamePlayMusic03;
    engine::ClipRef buttonSound, levelCompleteSound, levelFailSound, itemCollectSound, itemDropSound,
        letterTypingSound, gameReadySound, spinTableStartSound, spinCheeringSound, spinHopSound, spinFailureSound,
        spinCoinsCollectionSound;
    engine::SceneRef<engine::AudioSource> musicAudioSource;
    engine::SceneRef<engine::AudioSource> soundAudioSource;
    engine::SceneRef<engine::AudioSource> soundExtraAudioSource;
    float musicVol = 0.8f;
    float soundVol = 1.0f;
    bool isMusicON = true;
    bool isSoundON = true;
    bool isSoundPlaying = false;
    bool isMusicChanged = false;

    void PlayMusic(int musicID);
    void PlaySound(int soundID);
    void ChangedMusicVolum(float pVol);
    void ChangedSoundVolum(float pVol);
    void ChangedMusicState();
    void ChangedSoundState();
    bool getMusicStatus() const { return isMusicON; }
    bool getSoundStatus() const { return isSoundON; }
    float getMusicVol() const { return musicVol; }
    float getSoundVol() const { return soundVol; }
    void SaveMusicAndSoundStatus();
    void ChangedGamePlayMusic(int pVal, bool pMainMenu);
    void InitilializedStates();

    void onCreate() override;
    void onFirstUpdate() override;

    static void RegisterOperations(engine::Operations& ops);

private:
    engine::Routine PlaySoundWithDelay(engine::ClipRef pAudioClip, float delay, float pitch, float vol);
    engine::Routine SwitchBackToMenuMusic(float afterSeconds);
    uint64_t musicRequests_ = 0;  // counts PlayMusic calls; a pending return checks it
};

// Plays a sound through the sound manager when there is one (menus call this).
inline void PlayGameSound(int soundID) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(soundID);
}
