#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menu/SettingsMenuController.h"

namespace content {

namespace {

using engine::GameObject;

constexpr const char* kController = "SettingsMenuController";
// Columns of every row, from the panel's centre.
constexpr float kLabelX = -420, kToggleX = -230, kSliderX = 210, kSliderWidth = 420;

GameObject& RowLabel(GameObject& panel, std::string name, std::string text, float y) {
    GameObject& label = MakeLabel(panel, std::move(name), std::move(text), {0.5f, 0}, {kLabelX, y}, {240, 44}, 28);
    label.getComponent<engine::Text>()->bold = true;
    return label;
}

// An on/off switch: its own image is the lit "on" face; child 0 the dark "off"
// face over it, child 1 the "ON" marker and child 2 the "OFF" marker.
GameObject& OnOffButton(GameObject& panel, std::string name, float y, std::string op) {
    GameObject& button = MakeButton(panel, std::move(name), "", {0.5f, 0}, {kToggleX, y}, {140, 60}, "toggle_on");
    GameObject& off = MakeImage(button, "OffImage", "toggle_off", {0.5f, 0.5f}, {0, 0}, {140, 60});
    off.getComponent<engine::Image>()->setEnabled(false);
    MakeLabel(button, "OnMarker", "ON", {0.5f, 0.5f}, {0, 0}, {130, 50}, 26, theme::Ink);
    GameObject& offMarker = MakeLabel(button, "OffMarker", "OFF", {0.5f, 0.5f}, {0, 0}, {130, 50}, 26, theme::Parchment);
    offMarker.setActive(false);
    Bind(button, panel, kController, std::move(op));
    return button;
}

engine::Slider& RowSlider(GameObject& panel, std::string name, float y, float min, float max, bool whole) {
    GameObject& o = MakeSlider(panel, std::move(name), {0.5f, 0}, {kSliderX, y}, {kSliderWidth, 32}, min, max, whole);
    return *o.getComponent<engine::Slider>();
}

// Small captions under a slider, spread from its left end to its right end.
void Ticks(GameObject& panel, const std::string& prefix, std::initializer_list<const char*> texts, float y) {
    const float left = kSliderX - kSliderWidth / 2, step = kSliderWidth / static_cast<float>(texts.size() - 1);
    int i = 0;
    for (const char* t : texts) {
        MakeLabel(panel, prefix + std::to_string(i), t, {0.5f, 0}, {left + step * static_cast<float>(i), y}, {130, 28},
                  20, theme::Parchment);
        ++i;
    }
}

}  // namespace

// Menu state 9. The controller fills the controls from the live settings the
// first time the panel opens and saves them when the navigator leaves it.
engine::GameObject& BuildSettingMenuPanel(engine::GameObject& menuRoot) {
    GameObject& panel = MakePanel(menuRoot, "SettingMenu", false);
    auto& controller = panel.addComponent<SettingsMenuController>();
    MakeMenuFrame(panel, {1160, 580});
    MakeMenuHeading(panel, "Sound, Sight and Challenge", 556);

    // Sounds and music: a switch and a volume each; the volume is locked while switched off.
    RowLabel(panel, "SoundLabel", "Sounds", 490);
    GameObject& soundBtn = OnOffButton(panel, "SoundOnOffButton", 490, "setSoundStatusVal");
    MakeLabel(panel, "SoundVolumeLabel", "Volume", {0.5f, 0}, {-80, 490}, {120, 36}, 22);
    engine::Slider& soundVol = RowSlider(panel, "SoundVolumeSlider", 490, 0, 1, false);
    BindSlider(soundVol.gameObject(), panel, kController, "ChangedSoundVolume");

    RowLabel(panel, "MusicLabel", "Music", 410);
    GameObject& musicBtn = OnOffButton(panel, "MusicOnOffButton", 410, "setMusicStatusVal");
    MakeLabel(panel, "MusicVolumeLabel", "Volume", {0.5f, 0}, {-80, 410}, {120, 36}, 22);
    engine::Slider& musicVol = RowSlider(panel, "MusicVolumeSlider", 410, 0, 1, false);
    BindSlider(musicVol.gameObject(), panel, kController, "ChangedMusicVolume");

    // Quality and difficulty apply when the panel closes; a notch only clicks.
    RowLabel(panel, "QualityLabel", "Graphics", 330);
    engine::Slider& quality = RowSlider(panel, "QualitySlider", 330, 0, 5, true);
    BindSlider(quality.gameObject(), panel, kController, "PlayChangeSoundEffect");
    Ticks(panel, "QualityTick", {"Low", "High"}, 297);

    RowLabel(panel, "DifficultyLabel", "Difficulty", 245);
    engine::Slider& difficulty = RowSlider(panel, "DifficultySlider", 245, 0, 2, true);
    BindSlider(difficulty.gameObject(), panel, kController, "PlayChangeSoundEffect");
    Ticks(panel, "DifficultyTick", {"Easy", "Medium", "Hard"}, 212);

    // The battle tracks fold out to the right of their button. Each option's
    // child 0 dims it; the playing one is shown without.
    RowLabel(panel, "TrackLabel", "Battle Music", 160);
    GameObject& tracks = panel.createChild("TrackList");
    tracks.addComponent<engine::UiRect>().fill();
    const char* names[3] = {"Courtyard Steel", "Jester's Gallop", "Iron Gate March"};
    for (int i = 0; i < 3; ++i) {
        GameObject& option = MakeButton(tracks, "Track" + std::to_string(i + 1), "", {0.5f, 0},
                                        {static_cast<float>(i) * 210.0f, 160}, {196, 60}, "button_small");
        MakeImage(option, "Marker", "track_dim", {0.5f, 0.5f}, {0, 0}, {196, 60});
        MakeLabel(option, "Text", names[i], {0.5f, 0.5f}, {0, 0}, {188, 56}, 20, theme::Ink);
        Bind(option, panel, kController, "selectGamePlayMusicFromMainMenu", i);
    }
    GameObject& toggle = MakeButton(tracks, "ToggleButton", "Tracks", {0.5f, 0}, {kToggleX, 160}, {140, 60});
    SetButtonFont(toggle, 24);
    Bind(toggle, panel, kController, "ToggleGamePlayMusicMenu");

    // The phone's buzz on a blow taken.
    RowLabel(panel, "VibrationLabel", "Vibration", 78);
    GameObject& vibrationBtn = OnOffButton(panel, "VibrationOnOffButton", 78, "setVibrationStatusVal");

    controller.soundOnOffBtn = soundBtn;
    controller.vibrationOnOffBtn = vibrationBtn;
    controller.musicOnOffBtn = musicBtn;
    controller.changeMusicBtn = tracks;
    controller.gameQualitySld = quality;
    controller.gameDifficultySld = difficulty;
    controller.soundVolSld = soundVol;
    controller.musicVolSld = musicVol;
    return panel;
}

}  // namespace content
