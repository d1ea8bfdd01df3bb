#include "game/audio/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/core/SingleInstance.h"
#include "engine/runtime/Engine.h"
#include "game/state/PlayPrefs.h"
#include "game/state/StoredValues.h"

namespace {

struct SoundRequest {
    engine::ClipRef clip;
    float delay = 0.0f;
    float volume = 0.0f;
    bool mutesMusic = false;
};

}  // namespace

void SoundManager::onCreate() {
    // Every main-menu load builds a manager; the one already running keeps its
    // volumes, toggles and picked track, and the new copy removes itself.
    engine::ClaimSingleInstance(*this, soundManager);
}

void SoundManager::onFirstUpdate() {
    if (Instance() != this) return;
    InitilializedStates();
}

void SoundManager::InitilializedStates() {
    using K = PlayPrefName;
    musicVol = ReadStoredVolume(K::MUSIC_VOL, 0.8f);
    soundVol = ReadStoredVolume(K::SOUND_VOL, 1.0f);
    if (auto* extra = soundExtraAudioSource.get()) extra->volume = soundVol;
    isMusicON = ReadStoredFlag(K::MUSIC_STATUS, 1);
    isSoundON = ReadStoredFlag(K::SOUND_STATUS, 1);
    PlayMusic(0);
}

void SoundManager::PlayMusic(int musicID) {
    isMusicChanged = false;
    ++musicRequests_;  // any later request cancels a pending return to the menu music
    engine::AudioSource* music = musicAudioSource.get();
    if (!music) return;
    engine::ClipRef clip;
    switch (musicID) {
        case 0: clip = mainMenuMusic; break;
        case 1: clip = gamePlayMusic; break;
        case 2: clip = cutSceneMusic; break;
        default:
            music->play();
            return;
    }
    music->clip = clip;
    music->mute = !isMusicON;
    music->volume = musicVol;
    music->play();
}

void SoundManager::PlaySound(int soundID) {
    // One sound per frame: a request while another waits to start is dropped.
    if (isSoundPlaying) return;
    SoundRequest r;
    r.volume = soundVol;
    switch (soundID) {
        case 0: r.clip = buttonSound; break;
        case 1: r.clip = levelFailSound; r.mutesMusic = true; break;
        case 2: r.clip = levelCompleteSound; r.mutesMusic = true; break;
        case 3: r.clip = itemCollectSound; break;
        case 4: r.clip = itemDropSound; break;
        case 5:
            r.clip = letterTypingSound;
            r.delay = 0.2f;
            r.volume = (soundVol + 0.001f) * 0.125f;
            break;
        case 6: r.clip = gameReadySound; r.delay = 0.25f; break;
        case 7: r.clip = spinTableStartSound; break;
        case 8: r.clip = spinCheeringSound; break;
        case 9: r.clip = spinHopSound; break;
        case 10: r.clip = spinFailureSound; break;
        case 11: r.clip = spinCoinsCollectionSound; break;
        default: return;
    }
    if (r.mutesMusic)
        if (auto* music = musicAudioSource.get()) music->mute = true;
    startRoutine(PlaySoundWithDelay(r.clip, r.delay, 1.0f, r.volume));
}

engine::Routine SoundManager::PlaySoundWithDelay(engine::ClipRef pAudioClip, float delay, float pitch, float vol) {
    isSoundPlaying = true;
    co_await engine::WaitSeconds{delay};
    if (auto* player = soundAudioSource.get()) {
        player->clip = std::move(pAudioClip);
        player->pitch = pitch;
        player->volume = vol;
        player->mute = !isSoundON;
        player->play();
    }
    isSoundPlaying = false;
}

void SoundManager::ChangedMusicVolum(float pVol) {
    musicVol = pVol;
    if (auto* music = musicAudioSource.get()) music->volume = pVol;
}

void SoundManager::ChangedSoundVolum(float pVol) {
    soundVol = pVol;
    if (auto* s = soundAudioSource.get()) s->volume = pVol;
    if (auto* s = soundExtraAudioSource.get()) s->volume = pVol;
}

void SoundManager::ChangedMusicState() {
    isMusicON = !isMusicON;
    if (auto* music = musicAudioSource.get()) music->mute = !isMusicON;
}

void SoundManager::ChangedSoundState() {
    isSoundON = !isSoundON;
    if (auto* s = soundAudioSource.get()) s->mute = !isSoundON;
    if (auto* s = soundExtraAudioSource.get()) s->mute = !isSoundON;
}

void SoundManager::SaveMusicAndSoundStatus() {
    using K = PlayPrefName;
    auto& store = engine::store();
    store.setFloat(PrefKey(K::MUSIC_VOL), musicVol);
    store.setFloat(PrefKey(K::SOUND_VOL), soundVol);
    store.setInt(PrefKey(K::MUSIC_STATUS), isMusicON ? 1 : 0);
    store.setInt(PrefKey(K::SOUND_STATUS), isSoundON ? 1 : 0);
    store.save();
}

void SoundManager::ChangedGamePlayMusic(int pVal, bool pMainMenu) {
    gamePlayMusic = pVal == 2 ? gamePlayMusic03 : pVal == 1 ? gamePlayMusic02 : gamePlayMusic01;
    PlayMusic(1);
    isMusicChanged = true;
    if (pMainMenu) startRoutine(SwitchBackToMenuMusic(gamePlayMusic ? gamePlayMusic->length() : 0.0f));
}

engine::Routine SoundManager::SwitchBackToMenuMusic(float afterSeconds) {
    // The request count tells this return apart from one a later pick started:
    // the flag alone would let an earlier pick's wait cut the newer track short.
    const uint64_t request = musicRequests_;
    co_await engine::WaitSeconds{afterSeconds};
    if (isMusicChanged && request == musicRequests_) PlayMusic(0);
}

void SoundManager::RegisterOperations(engine::Operations& ops) {
    ops.add<&SoundManager::PlayMusic>("PlayMusic");
    ops.add<&SoundManager::PlaySound>("PlaySound");
    ops.add<&SoundManager::ChangedMusicVolum>("ChangedMusicVolum");
    ops.add<&SoundManager::ChangedSoundVolum>("ChangedSoundVolum");
    ops.add<&SoundManager::ChangedMusicState>("ChangedMusicState");
    ops.add<&SoundManager::ChangedSoundState>("ChangedSoundState");
    ops.add<&SoundManager::SaveMusicAndSoundStatus>("SaveMusicAndSoundStatus");
    ops.add<&SoundManager::InitilializedStates>("InitilializedStates");
}
