#pragma once
// One run of the game: the engine with the real profile store, the settings,
// the game's operations, the simulated ad networks and the three scenes.
// Front-ends (headless, desktop) make one and feed it frames through frontEnd().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/bot/Autoplay.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrontEnd.h"

namespace engine {
class AudioClip;
}

namespace app {

struct AppOptions {
    bool headless = false;
    bool scriptFromStdin = false;
    std::string script;        // driver script file; empty: none
    std::string profile;       // profile file; empty: the default one
    std::string settingsFile;  // empty: built-in settings only
    std::string adsPlan;       // simulated ad networks' behaviour
    uint64_t seed = 1;
    int benchFrames = 0;
    bool inMemoryProfile = false;  // tests: nothing touches the disk
    bool verbose = false;          // the terminal shows every log line, not only warnings and errors
    bool autoplay = false;         // the bot plays the fighter from the start
    // Scenes a developers' build adds to the game's own (the bench scenes of
    // content/bench: bladekeep_dev, the tests); none in the game that ships.
    std::function<void(engine::SceneManager&)> moreScenes;
};

class GameApp {
public:
    // Headless runs step this much per frame, so runs repeat exactly.
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

    // Opens the profile store when a run starts (and again at restart()).
    using ProfileOpener = std::function<std::unique_ptr<engine::PreferenceStore>()>;

    // The store is the one the options name (OpenProfile), unless `openProfile`
    // gives another (the browser's storage); a store of its own keeps no log
    // file, its log goes to the terminal only.
    GameApp(const AppOptions& options, std::unique_ptr<engine::LinkOpener> links, ProfileOpener openProfile = {});
    ~GameApp();

    engine::Engine& engine() { return *engine_; }
    // Frames, input, the app's background state, the screen and the sound device.
    engine::FrontEnd& frontEnd() { return *front_; }
    const AppOptions& options() const { return options_; }
    // Loads the first scene (the loading scene); the first frame builds it.
    void start();
    // One frame; the bot, when it plays, acts just before it. The engine hears
    // first whether a full-screen ad covers the screen (AdScreen.h).
    void frame(float unscaledSeconds);
    Autoplay& autoplay() { return autoplay_; }
    // The player quits and starts the game again on the same profile: a new
    // engine (and with it a new play session at its start values), then start(). What was not
    // saved is gone, as after a real quit (an in-memory profile keeps it all).
    void restart();
    // The game's sounds and music, the one heard first first: a front-end with a
    // sound device makes them ahead, on a worker, so that none is made as it plays.
    static std::vector<std::shared_ptr<const engine::AudioClip>> ClipsByFirstNeed();

private:
    void build(std::unique_ptr<engine::PreferenceStore> store, std::unique_ptr<engine::LinkOpener> links);

    std::unique_ptr<engine::PreferenceStore> openProfile() const;

    AppOptions options_;
    ProfileOpener openProfile_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::FrontEnd> front_;
    Autoplay autoplay_;
};

// The profile file the options name (the default one when they name none).
std::string ProfilePath(const AppOptions& options);
// The log file: beside the profile, so each profile keeps its own story.
std::string LogFilePath(const AppOptions& options);

// Makes the store named by the options: a missing file is created; a file that
// is not a profile stops the run (it is never overwritten).
std::unique_ptr<engine::PreferenceStore> OpenProfile(const AppOptions& options);

}  // namespace app
