/*
 * Draws the settings panel from the sound manager, the session and the store, applies presses as
 * they come, and commits the rest on closing. The on/off presses change the state at its owner
 * first and then call the matching redraw, which reads it back. Volumes go straight to the sound
 * manager, while quality and difficulty stay in their sliders until CloseSettingMenu reads them. A
 * missing sound manager, slider or button skips just its own step.
 */
#include "game/menu/SettingsMenuController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"

void SettingsMenuController::onCreate() {
    using G = GameContants;
    PlayGameSound(Sound::Button);
    // Each redraw asks for the click again; those requests fall in this frame and are dropped.
    setSoundStatus();
    setMusicStatus();
    setVibrationStatus();
    if (SoundManager* s = SoundManager::Instance()) {
        if (auto* sld = soundVolSld.get()) sld->setValue(s->soundVol);
        if (auto* sld = musicVolSld.get()) sld->setValue(s->musicVol);
    }
    // The slider position for the session's mode. A mode other than the three is reset to Easy in
    // the session too, so that it agrees with position 0.
    int difficulty = 0;
    switch (session().currentGPMOde) {
        case G::GamePlayMode::Easy: difficulty = 0; break;
        case G::GamePlayMode::Medium: difficulty = 1; break;
        case G::GamePlayMode::Hard: difficulty = 2; break;
        default: session().currentGPMOde = G::GamePlayMode::Easy; break;
    }
    if (auto* sld = gameDifficultySld.get()) sld->setValue(static_cast<float>(difficulty));
    if (auto* sld = gameQualitySld.get()) sld->setValue(static_cast<float>(session().currentGameQualityLevel));
    // The flag starts out true, so this first call takes the folding branch and leaves it false;
    // the player's first press then unfolds the list.
    ToggleGamePlayMusicMenu();
}

// When on, the button's own image and child 1 show while child 0's image and child 2 are hidden;
// when off, the reverse. The slider of a switched-off sound keeps its value but can't be moved.
// Button and slider may each be null.
void SettingsMenuController::redrawOnOff(engine::GameObject* button, engine::Slider* slider, bool on) {
    if (button) {
        if (auto* img = button->getComponent<engine::Image>()) img->setEnabled(on);
        if (auto* offImage = button->childOrNull(0))
            if (auto* img = offImage->getComponent<engine::Image>()) img->setEnabled(!on);
        if (auto* onMarker = button->childOrNull(1)) onMarker->setActive(on);
        if (auto* offMarker = button->childOrNull(2)) offMarker->setActive(!on);
    }
    if (slider) slider->interactable = on;
}

void SettingsMenuController::setSoundStatus() {
    PlayGameSound(Sound::Button);
    if (SoundManager* s = SoundManager::Instance()) redrawOnOff(soundOnOffBtn.get(), soundVolSld.get(), s->isSoundON);
}

void SettingsMenuController::setMusicStatus() {
    PlayGameSound(Sound::Button);
    if (SoundManager* s = SoundManager::Instance()) redrawOnOff(musicOnOffBtn.get(), musicVolSld.get(), s->isMusicON);
}

namespace {
// Any stored value but 0 buzzes, as the fighter reads it.
bool VibrationOn() { return engine::store().getInt(PrefKey(PlayPrefName::VIBRATION_STATUS), 1) != 0; }
}  // namespace

// Vibration has no volume, hence no slider to lock.
void SettingsMenuController::setVibrationStatus() { redrawOnOff(vibrationOnOffBtn.get(), nullptr, VibrationOn()); }

void SettingsMenuController::setVibrationStatusVal() {
    PlayGameSound(Sound::Button);
    // A missing value counts as on, so the first press on a fresh profile stores 0. The result is
    // always 0 or 1, whatever number was stored before.
    engine::store().setInt(PrefKey(PlayPrefName::VIBRATION_STATUS), VibrationOn() ? 0 : 1);
    engine::store().save();
    setVibrationStatus();
}

void SettingsMenuController::setSoundStatusVal() {
    PlayGameSound(Sound::Button);
    // The manager must change before the redraw reads isSoundON, or the button would show the
    // state from before the press.
    if (SoundManager* s = SoundManager::Instance()) s->ChangedSoundState();
    setSoundStatus();
}

void SettingsMenuController::setMusicStatusVal() {
    PlayGameSound(Sound::Button);
    if (SoundManager* s = SoundManager::Instance()) s->ChangedMusicState();
    setMusicStatus();
}

void SettingsMenuController::ChangedSoundVolume() {
    SoundManager* s = SoundManager::Instance();
    if (s && soundVolSld) s->ChangedSoundVolum(soundVolSld->value());
}

void SettingsMenuController::ChangedMusicVolume() {
    SoundManager* s = SoundManager::Instance();
    if (s && musicVolSld) s->ChangedMusicVolum(musicVolSld->value());
}

void SettingsMenuController::ToggleGamePlayMusicMenu() {
    const bool wasUnfolded = toggleGamePlayMenu;
    // Inverted ahead of the early return, so the flag changes even when there is no list to fold.
    toggleGamePlayMenu = !toggleGamePlayMenu;
    engine::GameObject* list = changeMusicBtn.get();
    // The last child is the toggle, so fewer than two children means no options. The check also
    // keeps childCount() - 1 from wrapping on an empty list.
    if (!list || list->childCount() < 2) return;
    const size_t options = list->childCount() - 1;
    if (wasUnfolded) {
        for (size_t i = 0; i < options; ++i) list->child(i).setActive(false);
        return;
    }
    for (size_t i = 0; i < options; ++i) list->child(i).setActive(true);
    // Brings the markers in line with the current selection, which starts at 0 without any press.
    redrawTrackMarkers();
}

// The selected option's marker is hidden; the others show theirs.
void SettingsMenuController::redrawTrackMarkers() {
    engine::GameObject* list = changeMusicBtn.get();
    if (!list || list->childCount() < 2) return;
    const size_t options = list->childCount() - 1;
    // With four children and selection 1, the markers of options 0 and 2 show, that of option 1 is
    // hidden, and child 3, the toggle, is not touched.
    for (size_t i = 0; i < options; ++i)
        if (auto* marker = list->child(i).childOrNull(0))
            marker->setActive(static_cast<int>(i) != currentGamePlayMusicSelected);
}

void SettingsMenuController::selectGamePlayMusic(int pVal) {
    // Stored first because redrawTrackMarkers compares against it. A value that matches no option
    // leaves every marker showing.
    currentGamePlayMusicSelected = pVal;
    if (SoundManager* s = SoundManager::Instance()) s->ChangedGamePlayMusic(pVal, false);
    redrawTrackMarkers();
}

void SettingsMenuController::selectGamePlayMusicFromMainMenu(int pVal) {
    currentGamePlayMusicSelected = pVal;
    // The true passed here is the one difference from selectGamePlayMusic.
    if (SoundManager* s = SoundManager::Instance()) s->ChangedGamePlayMusic(pVal, true);
    redrawTrackMarkers();
}

void SettingsMenuController::PlayChangeSoundEffect() { PlayGameSound(Sound::Button); }

// Runs from its named operation and from OnMenuPanelLeft. It reads the sliders afresh each time,
// so a second run with unmoved sliders stores the same levels again.
void SettingsMenuController::CloseSettingMenu() {
    using G = GameContants;
    using K = PlayPrefName;
    PlayGameSound(Sound::Button);
    // The sliders hold floats; the saved levels are their values truncated toward zero.
    const int quality = gameQualitySld ? static_cast<int>(gameQualitySld->value()) : session().currentGameQualityLevel;
    const int difficulty =
        gameDifficultySld ? static_cast<int>(gameDifficultySld->value()) : static_cast<int>(session().currentGPMOde);
    auto& store = engine::store();
    // Both levels go into the store ahead of the branch below, because the save has to come after
    // them.
    store.setInt(PrefKey(K::GAME_QUALITY_LEVEL), quality);
    store.setInt(PrefKey(K::GAME_DIFFICULTY_LEVEL), difficulty);
    if (SoundManager* s = SoundManager::Instance()) {
        s->SaveMusicAndSoundStatus();
    } else {
        store.save();  // the two levels above still reach the disk
    }
    // A slider at 1.9 truncates to 1 and gives Medium. Any number other than 1 or 2 gives Easy.
    session().currentGPMOde = difficulty == 2   ? G::GamePlayMode::Hard
                       : difficulty == 1 ? G::GamePlayMode::Medium
                                         : G::GamePlayMode::Easy;
    session().currentGameQualityLevel = quality;
    // The session and the engine get the same number that was stored, so the three agree once the
    // panel is closed.
    engine::current().setQualityLevel(quality);
}

void SettingsMenuController::RegisterOperations(engine::Operations& ops) {
    using C = SettingsMenuController;
    ops.add<&C::setSoundStatusVal>("setSoundStatusVal");
    ops.add<&C::setMusicStatusVal>("setMusicStatusVal");
    ops.add<&C::setVibrationStatusVal>("setVibrationStatusVal");
    ops.add<&C::ChangedSoundVolume>("ChangedSoundVolume");
    ops.add<&C::ChangedMusicVolume>("ChangedMusicVolume");
    ops.add<&C::ToggleGamePlayMusicMenu>("ToggleGamePlayMusicMenu");
    ops.add<&C::selectGamePlayMusic>("selectGamePlayMusic");
    ops.add<&C::selectGamePlayMusicFromMainMenu>("selectGamePlayMusicFromMainMenu");
    ops.add<&C::PlayChangeSoundEffect>("PlayChangeSoundEffect");
    ops.add<&C::CloseSettingMenu>("CloseSettingMenu");
}
