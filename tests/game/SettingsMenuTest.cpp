// The settings panel through the real main menu: the on/off switches and their
// sliders, saving on the way out, truncated levels and the battle-track list.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/ui/Slider.h"
#include "game/audio/SoundManager.h"
#include "game/state/GameContants.h"
#include "MenuFixture.h"
#include "game/state/PlaySession.h"

namespace {

// Fixture for the settings panel. Tests open it through the main menu's button, then drive its
// controls by path with text commands and read the result from the panel, the live state or the
// saved preferences.
class Settings : public testsupport::MenuFixture {
protected:
    static std::string S(const std::string& path) { return At("SettingMenu/" + path); }

    // Starts the game itself, so a test that needs a saved profile must call Preset first. It
    // returns void because ASSERT_EQ cannot be used in a function that returns a value.
    void OpenSettings() {
        StartGame();
        Run("press " + At("MainMenu/SettingsButton"));
        Run("wait 1.5");  // the title types out
        ASSERT_EQ(VisiblePanels(), std::vector<std::string>{"SettingMenu"});
    }
    engine::Slider& Slider(const std::string& name) { return *Get<engine::Slider>(S(name)); }
};

TEST_F(Settings, SwitchingSoundsOffLocksTheirSliderUntilSwitchedBackOn) {
    OpenSettings();
    const std::string button = S("SoundOnOffButton");
    Run("press " + button);
    Run("expect interactable " + S("SoundVolumeSlider") + " false\n"
        "expect active " + button + "/OffMarker true\n"
        "expect active " + button + "/OnMarker false");
    EXPECT_FALSE(SoundManager::Instance()->isSoundON);
    // TryRun reports the refused slide as false, where the test expects a refusal rather than a
    // command that works.
    EXPECT_FALSE(TryRun("slide " + S("SoundVolumeSlider") + " 0.2"));
    // The music's own slider is not affected.
    Run("expect interactable " + S("MusicVolumeSlider") + " true");

    Run("frames 1\npress " + button);
    Run("expect interactable " + S("SoundVolumeSlider") + " true\n"
        "expect active " + button + "/OffMarker false\n"
        "expect active " + button + "/OnMarker true\n"
        "slide " + S("SoundVolumeSlider") + " 0.2");
    // The volume reaches the sound manager while the panel is still open; leaving is not needed to
    // apply it.
    EXPECT_FLOAT_EQ(SoundManager::Instance()->soundVol, 0.2f);
}

// The vibration switch is saved when pressed, and a new run shows it as left.
TEST_F(Settings, TheVibrationSwitchIsSavedAtOnceAndKeptAcrossRuns) {
    OpenSettings();
    const std::string button = S("VibrationOnOffButton");
    Run("expect active " + button + "/OnMarker true\n"
        "press " + button + "\n"
        "expect active " + button + "/OffMarker true\n"
        "expect active " + button + "/OnMarker false");
    // Restarts with the panel still open, so the saved 0 can only come from the press and not from
    // the saving done on leaving.
    Restart();
    Run("expect pref.VIBRATION_STATUS 0");
    Run("press " + At("MainMenu/SettingsButton") + "\nwait 1.5");
    Run("expect active " + button + "/OffMarker true\n"
        "press " + button + "\n"
        "expect pref.VIBRATION_STATUS 1");
}

// However the player leaves, what the panel shows is saved to disk and applied.
struct LeaveCase {
    // Also becomes the test's name suffix, so it may hold only letters and digits.
    const char* name;
    // A driver command, run as it stands, that must end on the main menu.
    const char* leave;
    bool changeThings;
};
// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavingSettings : public Settings, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingSettings, SavesAndAppliesEverything) {
    const LeaveCase& c = GetParam();
    OpenSettings();
    if (c.changeThings) {
        Run("slide " + S("SoundVolumeSlider") + " 0.4\n"
            "slide " + S("MusicVolumeSlider") + " 0.6\n"
            "press " + S("MusicOnOffButton") + "\n"
            "slide " + S("DifficultySlider") + " 2\n"
            "slide " + S("QualitySlider") + " 2");
    }
    Run(c.leave);
    Run("wait 1");
    ASSERT_EQ(VisiblePanels(), std::vector<std::string>{"MainMenu"});
    // An untouched profile has difficulty 0 and quality 4, so 2 differs from both and proves that
    // the change was taken.
    const std::string mode = c.changeThings ? "2" : "0";
    const std::string quality = c.changeThings ? "2" : "4";
    // The live state is checked before the restart and the preferences after it, which tells a
    // setting that was applied but not saved from one that was saved but not applied.
    Run("expect state.currentGPMOde " + mode + "\nexpect state.currentGameQualityLevel " + quality);
    EXPECT_EQ(Engine().qualityLevel(), c.changeThings ? 2 : 4);

    Restart();  // only what reached the disk survives
    Run("expect pref.SOUND_VOL " + std::string(c.changeThings ? "0.4" : "1") + "\n"
        "expect pref.MUSIC_VOL " + std::string(c.changeThings ? "0.6" : "0.8") + "\n"
        "expect pref.MUSIC_STATUS " + std::string(c.changeThings ? "0" : "1") + "\n"
        "expect pref.SOUND_STATUS 1\n"
        "expect pref.GAME_DIFFICULTY_LEVEL " + mode + "\n"
        "expect pref.GAME_QUALITY_LEVEL " + quality + "\n"
        "expect state.currentGPMOde " + mode);
    // Switching the music off mutes it without touching its volume: the changed case expects 0.6
    // and muted, not a volume of 0.
    Run(std::string("frames 2\nexpect music mainMenuMusic playing volume ") +
        (c.changeThings ? "0.6 muted" : "0.8 unmuted"));
}

// The first two cases make the same changes and differ only in the way out; the third leaves by
// the back key with nothing touched.
INSTANTIATE_TEST_SUITE_P(Ways, LeavingSettings,
                         ::testing::Values(LeaveCase{"BackKey", "key Escape", true},
                                           LeaveCase{"HeaderBackButton", "press Canvas/MenuRoot/Header/BackButton", true},
                                           LeaveCase{"NothingChanged", "key Escape", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sliders hold floats; the saved levels are their whole parts.
TEST_F(Settings, LevelsBetweenNotchesAreSavedAndAppliedTruncated) {
    OpenSettings();
    engine::Slider& difficulty = Slider("DifficultySlider");
    engine::Slider& quality = Slider("QualitySlider");
    // With whole numbers on, the slider would not keep a value such as 1.9, and there would be
    // nothing left to truncate.
    difficulty.wholeNumbers = false;
    quality.wholeNumbers = false;
    // Both values would round up, to 2 and 4, so the 1 and 3 expected below show that the fraction
    // is dropped. The 3 also differs from the default quality of 4.
    difficulty.setValue(1.9f);
    quality.setValue(3.7f);
    Run("call SettingsMenuController.CloseSettingMenu");
    Run("expect pref.GAME_DIFFICULTY_LEVEL 1\nexpect pref.GAME_QUALITY_LEVEL 3\n"
        "expect state.currentGPMOde 1\nexpect state.currentGameQualityLevel 3");
    // The same saved 1, checked by its name in the game's enum.
    EXPECT_EQ(session().currentGPMOde, GameContants::GamePlayMode::Medium);
    EXPECT_EQ(Engine().qualityLevel(), 3);
}

TEST_F(Settings, TheTrackListStartsFoldedAndUnfoldsMarkingAllButTheSelectedTrack) {
    OpenSettings();
    const std::string list = S("TrackList");
    for (const char* t : {"Track1", "Track2", "Track3"}) Run("expect active " + list + "/" + t + " false");

    Run("press " + list + "/ToggleButton");
    // The marker sits on the tracks that are not chosen, so Track1, the selection on a fresh
    // profile, is the one without it.
    Run("expect active " + list + "/Track1 true\nexpect active " + list + "/Track3 true\n"
        "expect active " + list + "/Track1/Marker false\n"
        "expect active " + list + "/Track2/Marker true\n"
        "expect active " + list + "/Track3/Marker true");

    // Choosing a track moves the marker and starts that track's music at once, with the panel
    // still open.
    Run("press " + list + "/Track3\nframes 1");
    Run("expect active " + list + "/Track1/Marker true\nexpect active " + list + "/Track3/Marker false\n"
        "expect music gamePlayMusic03 playing volume 0.8 unmuted");

    // Folding hides the tracks but must leave the toggle, or the list could not be opened again.
    Run("press " + list + "/ToggleButton");
    Run("expect active " + list + "/Track1 false\nexpect active " + list + "/ToggleButton true");
}

// The panel is filled from the live settings the first time it opens.
TEST_F(Settings, OpeningThePanelShowsTheCurrentSettings) {
    // Must come before the game starts. Each value differs from its default (sound on at 1, music
    // at 0.8, difficulty 0, quality 4), so a panel showing defaults would fail.
    Preset({{"SOUND_STATUS", 0}, {"SOUND_VOL", 0.25f}, {"MUSIC_VOL", 0.5f}, {"GAME_DIFFICULTY_LEVEL", 2},
            {"GAME_QUALITY_LEVEL", 1}});
    OpenSettings();
    EXPECT_FLOAT_EQ(Slider("SoundVolumeSlider").value(), 0.25f);
    EXPECT_FLOAT_EQ(Slider("MusicVolumeSlider").value(), 0.5f);
    EXPECT_FLOAT_EQ(Slider("DifficultySlider").value(), 2.0f);
    EXPECT_FLOAT_EQ(Slider("QualitySlider").value(), 1.0f);
    // Sound saved as off locks its slider from the start, though the slider still shows 0.25. The
    // music switch was not preset and stays on.
    Run("expect interactable " + S("SoundVolumeSlider") + " false\n"
        "expect active " + S("SoundOnOffButton/OffMarker") + " true\n"
        "expect active " + S("MusicOnOffButton/OnMarker") + " true");
}

}  // namespace
