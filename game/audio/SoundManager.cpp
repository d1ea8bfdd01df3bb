/*
 * Plays music and sounds by id through three audio sources, and holds the volumes and on/off flags
 * that are copied into those sources. The first update reads the stored settings and then starts
 * the menu music. Sounds asked for by id go through a routine that can wait before it starts them,
 * with isSoundPlaying admitting one request at a time; fight sounds bypass it on the extra source.
 * musicRequests_ lets a delayed return to the menu track notice that other music was asked for in
 * the meantime.
 */
#include "game/audio/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/core/SingleInstance.h"
#include "engine/runtime/Engine.h"
#include "game/state/PlayPrefs.h"
#include "game/state/StoredValues.h"

namespace {

// What a sound id resolves to; the defaults suit the plain case, with no delay and the music left
// audible.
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
    engine::ClaimSingleInstance(*this);
}

SoundManager* SoundManager::Instance() { return engine::SingleInstance<SoundManager>(); }

void SoundManager::onFirstUpdate() {
    // A copy that is not the running instance stops here, so it neither reads the settings nor
    // restarts the menu music.
    if (Instance() != this) return;
    InitilializedStates();
}

// It is also callable by name, and a later call replaces unsaved volumes and toggles with the
// stored ones and goes back to the menu music.
void SoundManager::InitilializedStates() {
    using K = PlayPrefName;
    musicVol = ReadStoredVolume(K::MUSIC_VOL, 0.8f);
    soundVol = ReadStoredVolume(K::SOUND_VOL, 1.0f);
    // Only the extra source needs its volume now: the music source gets it from PlayMusic below,
    // the sound source when its next sound starts.
    if (auto* extra = soundExtraAudioSource.get()) extra->volume = soundVol;
    isMusicON = ReadStoredFlag(K::MUSIC_STATUS, 1);
    isSoundON = ReadStoredFlag(K::SOUND_STATUS, 1);
    PlayMusic(Music::MainMenu);
}

void SoundManager::PlayMusic(Music music) { PlayMusic(static_cast<int>(music)); }

void SoundManager::PlaySound(Sound sound) { PlaySound(static_cast<int>(sound)); }

void SoundManager::PlayMusic(int musicID) {
    isMusicChanged = false;
    ++musicRequests_;  // any later request cancels a pending return to the menu music
    engine::AudioSource* music = musicAudioSource.get();
    if (!music) return;
    engine::ClipRef clip;
    switch (static_cast<Music>(musicID)) {
        case Music::MainMenu: clip = mainMenuMusic; break;
        case Music::GamePlay: clip = gamePlayMusic; break;
        case Music::CutScene: clip = cutSceneMusic; break;
        // The source plays on with its old clip, mute and volume, but the request is already
        // counted and so still cancels a pending return.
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
    switch (static_cast<Sound>(soundID)) {
        case Sound::Button: r.clip = buttonSound; break;
        case Sound::LevelFail: r.clip = levelFailSound; r.mutesMusic = true; break;
        case Sound::LevelComplete: r.clip = levelCompleteSound; r.mutesMusic = true; break;
        case Sound::ItemCollect: r.clip = itemCollectSound; break;
        case Sound::ItemDrop: r.clip = itemDropSound; break;
        case Sound::LetterTyping:
            r.clip = letterTypingSound;
            r.delay = 0.2f;
            // At a sound volume of 1 this gives 0.125125, about an eighth; at 0 it gives 0.000125,
            // not quite zero.
            r.volume = (soundVol + 0.001f) * 0.125f;
            break;
        case Sound::GameReady: r.clip = gameReadySound; r.delay = 0.25f; break;
        case Sound::SpinStart: r.clip = spinTableStartSound; break;
        case Sound::SpinCheering: r.clip = spinCheeringSound; break;
        case Sound::SpinHop: r.clip = spinHopSound; break;
        case Sound::SpinFailure: r.clip = spinFailureSound; break;
        case Sound::SpinCoins: r.clip = spinCoinsCollectionSound; break;
        default: return;
    }
    // The mute is not lifted when the sound ends: it lasts until PlayMusic gets a known id or the
    // music is toggled, both of which set it from isMusicON.
    if (r.mutesMusic)
        if (auto* music = musicAudioSource.get()) music->mute = true;
    startRoutine(PlaySoundWithDelay(r.clip, r.delay, 1.0f, r.volume));
}

// It neither reads nor sets isSoundPlaying, so a sound waiting to start cannot hold it back, nor
// the other way round.
void SoundManager::PlayFightSound(FightSound sound) {
    engine::AudioSource* player = soundExtraAudioSource.get();
    if (!player) return;
    switch (sound) {
        case FightSound::GuardCue: player->clip = guardCueSound; break;
        case FightSound::HeavyCue: player->clip = heavyCueSound; break;
        default: return;
    }
    player->pitch = 1;
    player->volume = soundVol;
    player->mute = !isSoundON;
    player->play();
}

engine::Routine SoundManager::PlaySoundWithDelay(engine::ClipRef pAudioClip, float delay, float pitch, float vol) {
    isSoundPlaying = true;
    co_await engine::WaitSeconds{delay};
    if (auto* player = soundAudioSource.get()) {
        player->clip = std::move(pAudioClip);
        player->pitch = pitch;
        // The volume was fixed when the sound was asked for, while the mute is read after the
        // wait: switching sounds off meanwhile silences this one, but moving the slider does not
        // alter it.
        player->volume = vol;
        player->mute = !isSoundON;
        player->play();
    }
    // Reached even without a player; otherwise the flag would stay up and PlaySound would drop
    // every later request.
    isSoundPlaying = false;
}

void SoundManager::ChangedMusicVolum(float pVol) {
    musicVol = pVol;
    if (auto* music = musicAudioSource.get()) music->volume = pVol;
}

void SoundManager::ChangedSoundVolum(float pVol) {
    soundVol = pVol;
    if (auto* s = soundAudioSource.get()) s->volume = pVol;
    // Both sources are changed at once so that sounds already playing follow the slider.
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

// The Changed methods alter only the running values and the sources; the settings reach the store
// here.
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
    // Any value other than 1 or 2 picks the first track.
    gamePlayMusic = pVal == 2 ? gamePlayMusic03 : pVal == 1 ? gamePlayMusic02 : gamePlayMusic01;
    PlayMusic(Music::GamePlay);
    // Must follow PlayMusic, which clears the flag; set before it, the return to the menu music
    // would never happen.
    isMusicChanged = true;
    // The menu music comes back after one length of the track, or after a zero wait when there is
    // no clip.
    if (pMainMenu) startRoutine(SwitchBackToMenuMusic(gamePlayMusic ? gamePlayMusic->length() : 0.0f));
}

engine::Routine SoundManager::SwitchBackToMenuMusic(float afterSeconds) {
    // The request count tells this return apart from one a later pick started:
    // the flag alone would let an earlier pick's wait cut the newer track short.
    const uint64_t request = musicRequests_;
    co_await engine::WaitSeconds{afterSeconds};
    // If one pick leaves the count at 5 and a second raises it to 6, the first wait ends comparing
    // 5 with 6 and does nothing.
    if (isMusicChanged && request == musicRequests_) PlayMusic(Music::MainMenu);
}

void SoundManager::RegisterOperations(engine::Operations& ops) {
    // PlayMusic and PlaySound are overloaded, so the casts pick the int versions. The strings are
    // what callers use and must not change with the method names.
    ops.add<static_cast<void (SoundManager::*)(int)>(&SoundManager::PlayMusic)>("PlayMusic");
    ops.add<static_cast<void (SoundManager::*)(int)>(&SoundManager::PlaySound)>("PlaySound");
    ops.add<&SoundManager::ChangedMusicVolum>("ChangedMusicVolum");
    ops.add<&SoundManager::ChangedSoundVolum>("ChangedSoundVolum");
    ops.add<&SoundManager::ChangedMusicState>("ChangedMusicState");
    ops.add<&SoundManager::ChangedSoundState>("ChangedSoundState");
    ops.add<&SoundManager::SaveMusicAndSoundStatus>("SaveMusicAndSoundStatus");
    ops.add<&SoundManager::InitilializedStates>("InitilializedStates");
}
