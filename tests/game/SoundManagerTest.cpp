// The sound manager through the real main menu: one sound per frame, the id
// table, the saved settings, the previewed battle track and the single instance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "game/audio/SoundManager.h"
#include "game/state/GameContants.h"
#include "MenuFixture.h"
#include "game/state/PlaySession.h"

namespace {

// Drives the running game headless with script commands, lets whole frames pass, then reads the
// result from the manager's own audio sources. Most tests begin by letting the start-up sounds
// finish, so that a rise in the player's start count can only come from the request under test.
// The counts are compared as differences, because start-up has already played some sounds. Clip
// lengths come from the clips themselves, so the music tests place their waits just before and
// just after the end of a track. The helpers dereference the single instance, so the game must
// have been started first.
class Sound : public testsupport::MenuFixture {
protected:
    // Up, with the start-up clicks and the first title finished.
    void StartQuiet() {
        StartGame();
        Run("wait 1.5");
    }
    SoundManager& Manager() { return *SoundManager::Instance(); }
    engine::AudioSource& SoundPlayer() { return *Manager().soundAudioSource.get(); }
    uint64_t SoundsStarted() { return SoundPlayer().playCount(); }
    static constexpr float kFrame = app::GameApp::kHeadlessFrameSeconds;
    float TrackSeconds(const engine::ClipRef& clip) { return clip->length(); }
};

// A clip left unset or spoilt by the synthesiser would play as silence.
TEST_F(Sound, EveryClipIsSetNamedAfterItsFieldAndAudible) {
    StartGame();
    SoundManager& m = Manager();
    // Pairs each clip with the name of its field, so two fields wired to each other's clip fail on
    // the name even though both would play.
    const std::pair<const char*, engine::ClipRef> clips[] = {
        {"mainMenuMusic", m.mainMenuMusic},
        {"cutSceneMusic", m.cutSceneMusic},
        {"gamePlayMusic01", m.gamePlayMusic01},
        {"gamePlayMusic02", m.gamePlayMusic02},
        {"gamePlayMusic03", m.gamePlayMusic03},
        {"buttonSound", m.buttonSound},
        {"levelFailSound", m.levelFailSound},
        {"levelCompleteSound", m.levelCompleteSound},
        {"itemCollectSound", m.itemCollectSound},
        {"itemDropSound", m.itemDropSound},
        {"letterTypingSound", m.letterTypingSound},
        {"gameReadySound", m.gameReadySound},
        {"spinTableStartSound", m.spinTableStartSound},
        {"spinCheeringSound", m.spinCheeringSound},
        {"spinHopSound", m.spinHopSound},
        {"spinFailureSound", m.spinFailureSound},
        {"spinCoinsCollectionSound", m.spinCoinsCollectionSound},
    };
    for (const auto& [name, clip] : clips) {
        SCOPED_TRACE(name);
        // An unset clip has to end the test here, since the lines below dereference it.
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->sampleRate(), 44100);
        // Headless, nothing is heard, so nothing was synthesised: only the length is known.
        EXPECT_FALSE(clip->ready());
        EXPECT_GT(clip->length(), 0.02f);
        // Synthesis is run by hand, because a headless run leaves the clip unmade. The frame count
        // promised beforehand must then match what was really made, as anything timed from the
        // length depends on it.
        clip->make();
        ASSERT_TRUE(clip->ready());
        EXPECT_EQ(clip->madeFrames(), clip->frames()) << "the length given is not the length made";
        ASSERT_EQ(clip->samples().size(), clip->frames());
        float peak = 0;
        // The loudest sample, whatever its sign, stands for the whole clip: above 0.1 it is not
        // silence, and up to 1 it stays within full scale.
        for (int16_t v : clip->samples()) peak = std::max(peak, std::fabs(engine::AudioClip::toFloat(v)));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
    }
    EXPECT_EQ(m.gamePlayMusic, m.gamePlayMusic01);
}

// Ids 3 and 4 are asked for before any frame passes. The count must rise by one, and the clip left
// playing must be that of id 3, so the later request neither replaces the first nor queues up
// behind it.
TEST_F(Sound, TwoRequestsInOneFrameStartOnlyTheFirst) {
    StartQuiet();
    uint64_t before = SoundsStarted();
    Run("call SoundManager.PlaySound 3\ncall SoundManager.PlaySound 4\nframes 2");
    EXPECT_EQ(SoundsStarted(), before + 1);
    Run("expect sound itemCollectSound playing volume 1 unmuted");
}

TEST_F(Sound, EveryIdPlaysItsClipAfterItsDelayAtItsVolume) {
    struct Case {
        int id;
        const char* clip;
        float delay;
        const char* volume;
        bool mutesMusic;
    };
    // The volume is kept as text because it is pasted into the script's expectation. Only ids 1
    // and 2, the level's end sounds, are expected to mute the music.
    const Case cases[] = {
        {0, "buttonSound", 0, "1", false},          {1, "levelFailSound", 0, "1", true},
        {2, "levelCompleteSound", 0, "1", true},    {3, "itemCollectSound", 0, "1", false},
        {4, "itemDropSound", 0, "1", false},        {5, "letterTypingSound", 0.2f, "0.125125", false},
        {6, "gameReadySound", 0.25f, "1", false},   {7, "spinTableStartSound", 0, "1", false},
        {8, "spinCheeringSound", 0, "1", false},    {9, "spinHopSound", 0, "1", false},
        {10, "spinFailureSound", 0, "1", false},    {11, "spinCoinsCollectionSound", 0, "1", false},
    };
    StartQuiet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        uint64_t before = SoundsStarted();
        Run("call SoundManager.PlaySound " + std::to_string(c.id));
        int frames = 0;
        // Counts the frames until the player starts something. The limit of 60 keeps a sound that
        // never starts from hanging the test; the count check after the loop then fails instead.
        while (SoundsStarted() == before && frames < 60) {
            Frames(1);
            ++frames;
        }
        // The measured time may be off by one and a half frames. For id 6 the target is its delay
        // of 0.25 s; for an id with no delay the target is one frame.
        EXPECT_EQ(SoundsStarted(), before + 1);
        // Even a sound without delay waits for the next frame.
        EXPECT_NEAR(frames * kFrame, std::max(c.delay, kFrame), kFrame * 1.5f);
        Run(std::string("expect sound ") + c.clip + " playing volume " + c.volume + " unmuted");
        EXPECT_EQ(Manager().musicAudioSource->mute, c.mutesMusic);
        // Brings the menu music back unmuted before the next case. Without it the mute left by id
        // 2 would still be there when id 3 expects none.
        Run("call SoundManager.PlayMusic 0\nframes 1");
    }
}

TEST_F(Sound, UnknownIdsAreIgnoredAndDoNotBlockTheNextSound) {
    StartQuiet();
    // These are the nearest ids outside the table, which runs from 0 to 11. A valid request
    // follows in the same frame and must still start, so an unknown id may not use up the frame's
    // one sound.
    for (int id : {12, -1}) {
        SCOPED_TRACE(id);
        uint64_t before = SoundsStarted();
        Run("call SoundManager.PlaySound " + std::to_string(id) + "\ncall SoundManager.PlaySound 4\nframes 2");
        EXPECT_EQ(SoundsStarted(), before + 1);
        Run("expect sound itemDropSound playing volume 1 unmuted");
        Run("expect music mainMenuMusic playing volume 0.8 unmuted");
    }
}

TEST_F(Sound, WithSoundsOffAClickStillTakesItsFrameOnTheMutedPlayer) {
    StartQuiet();
    uint64_t before = SoundsStarted();
    // The state is switched off before the requests. Id 0 still counts as a start, though muted,
    // and so id 3 is dropped just as it would be with sounds on.
    Run("call SoundManager.ChangedSoundState\ncall SoundManager.PlaySound 0\ncall SoundManager.PlaySound 3\nframes 2");
    EXPECT_EQ(SoundsStarted(), before + 1);
    Run("expect sound buttonSound playing volume 1 muted");
}

TEST_F(Sound, SavedSettingsApplyAtStartUp) {
    // The profile has to be filled before the game starts, since these values are picked up during
    // start-up. Muting leaves the volume alone: the music is expected muted and still at 0.35.
    Preset({{"MUSIC_STATUS", 0}, {"MUSIC_VOL", 0.35f}, {"SOUND_STATUS", 0}, {"SOUND_VOL", 0.5f}});
    StartGame();
    Run("frames 2\nexpect music mainMenuMusic playing volume 0.35 muted");
    EXPECT_FALSE(Manager().isSoundON);
    EXPECT_FLOAT_EQ(Manager().soundVol, 0.5f);
    EXPECT_FLOAT_EQ(Manager().soundExtraAudioSource->volume, 0.5f);
}

// Picked from the main menu, a battle track plays through once and the menu
// music comes back; anything that asks for music meanwhile keeps its own.
TEST_F(Sound, APreviewedTrackPlaysOnceThenTheMenuMusicReturns) {
    StartQuiet();
    Open(static_cast<int>(HeaderMenuController::_MenuState::_setting_menu));
    Run("call SettingsMenuController.selectGamePlayMusicFromMainMenu 1");
    const float length = TrackSeconds(Manager().gamePlayMusic02);
    // The first check falls about 1 s before the track ends, the second about 0.5 s after it.
    Wait(length - 1.0f);
    Run("expect music gamePlayMusic02 playing volume 0.8 unmuted");
    Wait(1.5f);
    Run("expect music mainMenuMusic playing volume 0.8 unmuted");
}

TEST_F(Sound, AskingForMusicDuringAPreviewCancelsTheReturn) {
    StartQuiet();
    Manager().ChangedGamePlayMusic(2, true);
    Wait(3);
    Run("call SoundManager.PlayMusic 1");  // a level starts
    // The level's music is asked for 3 s into the preview, so after a full track length the
    // cancelled return would have been due 3 s ago.
    Wait(TrackSeconds(Manager().gamePlayMusic03));
    Run("expect music gamePlayMusic03 playing volume 0.8 unmuted");
}

TEST_F(Sound, ASecondPreviewIsNotCutShortByTheFirstOnesReturn) {
    StartQuiet();
    Manager().ChangedGamePlayMusic(0, true);
    const float first = TrackSeconds(Manager().gamePlayMusic01);
    const float second = TrackSeconds(Manager().gamePlayMusic02);
    // With the second pick at first - second + 3, its track ends at first + 3. The check at first
    // + 2 is then past the first track's end but before the second's, and the last one, at first +
    // 3.5, is past both.
    const float pickedAt = first - second + 3.0f;  // the second ends after the first would have
    ASSERT_GT(pickedAt, 0.0f);
    Wait(pickedAt);
    Manager().ChangedGamePlayMusic(1, true);
    Wait(second - 1.0f);
    Run("expect music gamePlayMusic02 playing volume 0.8 unmuted");
    Wait(1.5f);
    Run("expect music mainMenuMusic playing volume 0.8 unmuted");
}

TEST_F(Sound, TheCopyInALaterMainMenuRemovesItselfAndTheFirstKeepsItsState) {
    StartQuiet();
    SoundManager* first = SoundManager::Instance();
    // Volume, sound state and chosen track are all moved off their starting values, so a fresh
    // copy taking over would show.
    Run("call SoundManager.ChangedMusicVolum 0.3\ncall SoundManager.ChangedSoundState");
    Manager().ChangedGamePlayMusic(2, false);

    // The target scene is set before the loading scene is entered, which then leads on to the main
    // menu.
    session().currentScene = static_cast<int>(GameContants::SceneNames::MainMenu);
    Engine().scenes().loadScene(static_cast<int>(GameContants::SceneNames::Loading));
    Run("wait 1\nexpect scene 1");

    int managers = 0;
    // Counts the managers among all live components, because the instance pointer alone would not
    // reveal a second copy left running.
    for (auto& c : Engine().liveComponents())
        if (dynamic_cast<SoundManager*>(c.get())) ++managers;
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_FALSE(Manager().isSoundON);
    EXPECT_EQ(Manager().gamePlayMusic, Manager().gamePlayMusic03);
    // The new menu root asked for the menu music, at the volume the player set.
    Run("expect music mainMenuMusic playing volume 0.3 unmuted");
}

}  // namespace
