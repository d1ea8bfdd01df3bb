#pragma once
// The single owner of the game's audio: music on one player, short sounds on
// another, by number. One instance for the whole run (the engine's single
// instance, engine/core/SingleInstance.h); it survives scene loads and a
// second copy destroys itself.
//
// Music and sound ids (SoundIds.h): code names them; the scene's bound
// operations pass their numbers. At most one sound starts per frame.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"
#include "game/audio/SoundIds.h"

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
    engine::ClipRef guardCueSound, heavyCueSound;
    engine::SceneRef<engine::AudioSource> musicAudioSource;
    engine::SceneRef<engine::AudioSource> soundAudioSource;
    engine::SceneRef<engine::AudioSource> soundExtraAudioSource;
    float musicVol = 0.8f;
    float soundVol = 1.0f;
    bool isMusicON = true;
    bool isSoundON = true;
    bool isSoundPlaying = false;
    bool isMusicChanged = false;

    void PlayMusic(Music music);
    void PlaySound(Sound sound);
    // By number, as the scene's buttons and events bind them; an unknown id
    // plays no new sound (music: the player goes on with its clip).
    void PlayMusic(int musicID);
    void PlaySound(int soundID);
    // A fight sound, at once, on the extra player (it may start in the frame
    // another sound does; the next fight sound cuts it off), at the sound
    // volume and muted with the sounds.
    void PlayFightSound(FightSound sound);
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

// Plays a sound or music through the sound manager when there is one.
inline void PlayGameSound(Sound sound) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(sound);
}
inline void PlayGameFightSound(FightSound sound) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayFightSound(sound);
}
inline void PlayGameMusic(Music music) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayMusic(music);
}
