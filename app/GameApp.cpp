#include "app/GameApp.h"

#include <filesystem>

#include "adnet/AdSimulation.h"
#include "adnet/SimulatedNetworkB.h"
#include "app/AdScreen.h"
#include "app/BakedNavMeshes.h"
#include "content/Scenes.h"
#include "content/audio/GameAudio.h"
#include "engine/nav/Navigation.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/RegisterGame.h"
#include "game/state/GameContants.h"

namespace app {

std::string ProfilePath(const AppOptions& options) {
    return options.profile.empty() ? engine::SqliteStore::defaultPath() : options.profile;
}

std::string LogFilePath(const AppOptions& options) {
    return std::filesystem::path(ProfilePath(options)).replace_filename("bladekeep.log").string();
}

std::unique_ptr<engine::PreferenceStore> OpenProfile(const AppOptions& options) {
    if (options.inMemoryProfile) return std::make_unique<engine::MemoryStore>();
    return std::make_unique<engine::SqliteStore>(ProfilePath(options));
}

namespace {

// There are no real ad networks here: both are simulated, under the run's plan.
// Network B knows the placements the game is set up with, as a real network
// knows those made for the game. A plan that cannot be read stops the run with
// its reason (AdsPlanError) before any scene is built.
void InstallAdNetworks(const engine::Settings& settings, const std::string& plan) {
    adnet::InstallSimulatedNetworks(
        adnet::AdsPlan::Parse(plan),
        {settings.get("netb.interstitial"), settings.get("netb.rewarded"), settings.get("netb.banner")});
}

}  // namespace

GameApp::GameApp(const AppOptions& options, std::unique_ptr<engine::LinkOpener> links, ProfileOpener openProfile)
    : options_(options), openProfile_(std::move(openProfile)) {
    build(this->openProfile(), std::move(links));
}

std::unique_ptr<engine::PreferenceStore> GameApp::openProfile() const {
    return openProfile_ ? openProfile_() : OpenProfile(options_);
}

void GameApp::restart() {
    engine::Engine::Services kept = engine_->endRun();
    engine_.reset();
    // A file profile is read again from the disk, as the next start would.
    if (!options_.inMemoryProfile) {
        kept.store.reset();
        kept.store = openProfile();
    }
    build(std::move(kept.store), std::move(kept.links));
    start();
}

void GameApp::build(std::unique_ptr<engine::PreferenceStore> store, std::unique_ptr<engine::LinkOpener> links) {
    // A new run: a new engine, with a new play session at its start values.
    engine_ = std::make_unique<engine::Engine>(std::move(store), std::move(links));
    front_ = std::make_unique<engine::FrontEnd>(*engine_);
    engine::Log& log = engine_->log();
    log.setTerminalLevel(options_.verbose ? engine::LogLevel::Diagnostic : engine::LogLevel::Warning);
    // The store has made the profile's folder by now; the log lives beside it.
    if (!options_.inMemoryProfile && !openProfile_ && !log.attachFile(LogFilePath(options_)))
        log.warning("cannot write the log file " + LogFilePath(options_) + " (" + log.fileError() +
                    "); logging to the terminal only");
    engine_->random().reseed(options_.seed);
    engine_->navigation().useBaked(BakedNavMeshes());
    RegisterGame(*engine_);
    if (!options_.settingsFile.empty()) engine_->settings().loadFile(options_.settingsFile, engine_->log());
    InstallAdNetworks(engine_->settings(), options_.adsPlan);
    content::RegisterScenes(engine_->scenes());
    if (options_.moreScenes) options_.moreScenes(engine_->scenes());
    autoplay_.SetFrontEnd(*front_);
    autoplay_.Seed(options_.seed);
    autoplay_.SetOn(options_.autoplay);
}

GameApp::~GameApp() = default;

std::vector<std::shared_ptr<const engine::AudioClip>> GameApp::ClipsByFirstNeed() { return content::ByFirstNeed(content::GameAudio()); }

void GameApp::start() {
    engine_->scenes().loadScene(static_cast<int>(GameContants::SceneNames::Loading));
    // The load happens at the end of a frame; this zero-length one does it.
    front_->runFrame(0);
}

void GameApp::frame(float unscaledSeconds) {
    // A full-screen ad takes the screen as on a phone: the count-downs and
    // timers of the screen under it wait until it is gone.
    front_->setScreenCovered(AdOwnsInput());
    autoplay_.BeforeFrame();
    front_->runFrame(unscaledSeconds);
}

}  // namespace app
