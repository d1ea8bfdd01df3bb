#pragma once
// The settings panel (menu state 9): sound and music toggles and volumes apply
// at once through the sound manager; the vibration toggle is saved at once; quality and difficulty apply, and
// everything is saved, when the panel closes. The navigator closes it through
// OnMenuPanelLeft whenever it leaves the panel.
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Slider.h"
#include "game/menu/MenuPanelExit.h"

namespace engine {
class Operations;
}

class SettingsMenuController : public engine::Component, public MenuPanelExit {
    BK_COMPONENT(SettingsMenuController)
public:
    // Set in the scene. An on/off button's children 0, 1 and 2 are its off
    // image, its on marker and its off marker.
    engine::ObjectRef soundOnOffBtn;
    engine::ObjectRef musicOnOffBtn;
    // The phone's buzz on a blow taken ("VIBRATION_STATUS"), saved at each press.
    engine::ObjectRef vibrationOnOffBtn;
    // Children 0..n-2 are the track options (each with its marker as child 0);
    // the last child is the list's own toggle and is left alone.
    engine::ObjectRef changeMusicBtn;
    engine::SceneRef<engine::Slider> gameQualitySld;
    engine::SceneRef<engine::Slider> gameDifficultySld;  // 0 Easy, 1 Medium, 2 Hard
    engine::SceneRef<engine::Slider> soundVolSld;
    engine::SceneRef<engine::Slider> musicVolSld;
    int currentGamePlayMusicSelected = 0;  // not saved: 0 again after each main-menu load
    bool toggleGamePlayMenu = true;        // inverted at every toggle; creation folds the list

    void setSoundStatusVal();
    void setMusicStatusVal();
    void setVibrationStatusVal();
    void ChangedSoundVolume();
    void ChangedMusicVolume();
    void ToggleGamePlayMusicMenu();
    void selectGamePlayMusic(int pVal);
    void selectGamePlayMusicFromMainMenu(int pVal);
    void PlayChangeSoundEffect();
    void CloseSettingMenu();
    // Redraw one on/off button and its volume slider from the sound manager's state.
    void setSoundStatus();
    void setMusicStatus();
    void setVibrationStatus();

    void onCreate() override;
    void OnMenuPanelLeft() override { CloseSettingMenu(); }

    static void RegisterOperations(engine::Operations& ops);

private:
    void redrawOnOff(engine::GameObject* button, engine::Slider* slider, bool on);
    void redrawTrackMarkers();
};
