#pragma once
// The engine: owns time, input, scenes, the preference store and the services,
// and runs one frame at a time. The front-end (desktop or headless) creates one
// Engine, hands it a frame duration per frame through a FrontEnd (FrontEnd.h),
// and draws what the scene holds.
//
// Game code reaches the running engine through the free functions at the end
// (engine::time(), engine::store(), ...); there is exactly one per process at a
// time, set by the Engine's constructor. That pointer is all a process keeps of
// it: what a run holds (its lists of shown components, the game's services
// such as its play session) lives in the engine and goes with it, so the next
// engine starts with none of it. The core and the engine's subsystems reach it
// through Current.h, physics(), navigation(), animation() and audio() (declared
// with their subsystems) and never include this header: the Engine composes
// them and sits above them all. What only a front-end may do (run a
// frame, tell it the app went to the background, give it the screen size) is
// private here and open to FrontEnd alone.
//
// Order inside a frame:
//   1. time and input advance (in the background no game time passes: the
//      frame runs with a game duration of 0); posted calls that are due run
//   2. onFirstUpdate for components that have not had it; the navigation
//      crowd steers its agents (engine/nav/Navigation.h)
//   3. the physics steps that fit in the scaled time: each runs onPhysicsStep,
//      then the simulation and its contact events (engine/physics/PhysicsWorld.h);
//      then bodies show poses interpolated between the last two steps
//   4. onUpdate, surviving objects first, then the running scene, parents first
//   5. the animation pass: pose animators advance and write their poses, then
//      their events are delivered (AnimationSystem: after onUpdate so that
//      parameters set there play this frame, before routines so that they see
//      this frame's pose)
//   6. routines whose wait is over resume
//   7. audio advances by the unscaled duration (not in the background)
//   8. destroyed objects go; a requested scene load happens
//
// The frame's list of live components (steps 2 to 6) is taken when the frame
// starts, as the hierarchy is then; it is gathered again only when the
// hierarchy changed since the last frame (GameObject::hierarchyVersion(): an
// object shown, hidden, created, moved, marked destroyed, a component added, a
// scene started or stopped). A callback may change the hierarchy at any point
// of the frame: what it shows waits for the next frame, and what it hides or
// destroys is skipped for the rest of this one (Component::isLive()).
// Each step walks only the part of the list it has work for, in list order:
// the components whose class has that callback (Component::phasesOf), those
// not started yet, those that have had a routine.
//
// Destroying the engine ends the app: every object is destroyed with its
// onHidden/onDestroyed callbacks while the services still work.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Input.h"
#include "engine/core/Operations.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/Clock.h"
#include "engine/services/GameServices.h"
#include "engine/services/Haptics.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Log.h"
#include "engine/services/Notices.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"
#include "engine/store/PreferenceStore.h"

namespace engine {

class AnimationSystem;
class AudioMixer;
class LiveCameras;
class Navigation;
class PhysicsWorld;

class Engine {
public:
    Engine(std::unique_ptr<PreferenceStore> store, std::unique_ptr<LinkOpener> links);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    bool appPaused() const { return paused_; }
    // Something that is not the game covers the whole screen (a full-screen
    // ad): the game's count-downs and timers wait while it does, so the
    // player loses no seconds they could not see.
    bool screenCovered() const { return covered_; }

    Time& time() { return time_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    PreferenceStore& store() { return *store_; }
    Log& log() { return log_; }
    Notices& notices() { return notices_; }
    Haptics& haptics() { return haptics_; }
    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    Settings& settings() { return settings_; }
    // What the game keeps for this run (GameServices.h): its session, its ad networks.
    GameServices& gameServices() { return gameServices_; }
    LinkOpener& links() { return *links_; }
    Operations& operations() { return operations_; }
    AudioMixer& audio() { return *audio_; }
    AnimationSystem& animation() { return *animation_; }
    PhysicsWorld& physics() { return *physics_; }
    Navigation& navigation() { return *navigation_; }
    LiveCameras& cameras() { return *cameras_; }

    // Calls run on the main thread at the start of a later frame, after at least
    // delaySeconds of real frame time (never inside the call that posts them).
    void post(float delaySeconds, std::function<void()> call);

    // Platform.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    int qualityLevel() const { return quality_; }
    void setQualityLevel(int level);
    static constexpr int kQualityLevels = 6;  // 0..5
    static constexpr int kDefaultQualityLevel = 4;
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }

    // Every live component, surviving objects first, then the running scene, in
    // hierarchy order (parents first). Used by the driver and by the frame walk.
    std::vector<std::shared_ptr<Component>> liveComponents() const;

    static Engine* current() { return current_; }

    // Ends the run as quitting does (every object goes, with its callbacks) and
    // hands back the store and the link opener, so that a new engine can start
    // on the same profile. The engine is only fit for destruction afterwards.
    struct Services {
        std::unique_ptr<PreferenceStore> store;
        std::unique_ptr<LinkOpener> links;
    };
    Services endRun();

private:
    friend class FrontEnd;
    void runFrame(float unscaledSeconds);
    // The app went into the background or came back: onAppPause on every live component.
    void setAppPaused(bool paused);
    void setScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }
    void setScreenCovered(bool covered) { covered_ = covered; }

    struct Posted { double due; uint64_t seq; std::function<void()> call; };
    void runPosted();
    void saveRefused(const PreferenceStore::SaveFailure& failure);
    void collectLive(std::vector<std::shared_ptr<Component>>& out) const;
    void gatherFrameList();
    void dropFrameList();

    Time time_;
    Input input_;
    std::unique_ptr<PreferenceStore> store_;
    std::unique_ptr<LinkOpener> links_;
    Log log_;
    Notices notices_;
    Haptics haptics_;
    // The kinds of refused save the player has been told of: once each per run.
    std::vector<PreferenceStore::SaveFailureKind> toldSaveFailures_;
    Random random_;
    Clock clock_;
    Settings settings_;
    // Outlives the scenes: objects that go read the game's session to the end.
    GameServices gameServices_;
    Operations operations_;
    std::unique_ptr<AudioMixer> audio_;
    std::unique_ptr<AnimationSystem> animation_;
    // Before the scenes: components leave the world while it still exists.
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Navigation> navigation_;
    std::unique_ptr<LiveCameras> cameras_;
    std::vector<Posted> posted_;
    // The frame's live components, kept from frame to frame while
    // GameObject::hierarchyVersion() stays where it was when they were gathered.
    std::vector<std::shared_ptr<Component>> frameList_;
    // Views of it for the frame's steps (its entries keep them alive).
    std::vector<Component*> toStart_;          // with a per-frame callback and not started yet
    std::vector<Component*> physicsSteppers_;  // whose class has onPhysicsStep
    std::vector<Component*> updaters_;         // whose class has onUpdate
    std::vector<Component*> routineHolders_;   // that have had a routine
    uint64_t routineOwnersSeen_ = 0;           // Component::routineOwnersVersion() routineHolders_ was made at
    uint64_t frameListVersion_ = 0;
    bool frameListValid_ = false;
    mutable std::vector<GameObject*> walkStack_;
    uint64_t postSeq_ = 0;
    bool paused_ = false;
    bool covered_ = false;
    bool quitRequested_ = false;
    int quality_ = kDefaultQualityLevel;
    int screenW_ = 1280, screenH_ = 720;
    // Last, so it is destroyed first: objects go while the services they may
    // call in their destructors still exist.
    SceneManager scenes_;
    static Engine* current_;
};

// The running engine's parts, for game code (time(), input(), scenes(),
// operations() and the log lines are in Current.h).
Engine& current();
inline PreferenceStore& store() { return current().store(); }
inline Random& random() { return current().random(); }
inline Clock& clock() { return current().clock(); }
inline Settings& settings() { return current().settings(); }
AudioMixer& audio();
bool openLink(std::string_view url);

}  // namespace engine
