#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LiveCameras.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(std::unique_ptr<PreferenceStore> store, std::unique_ptr<LinkOpener> links)
    : store_(std::move(store)),
      links_(std::move(links)),
      audio_(std::make_unique<AudioMixer>()),
      animation_(std::make_unique<AnimationSystem>()),
      physics_(std::make_unique<PhysicsWorld>()),
      navigation_(std::make_unique<Navigation>()),
      cameras_(std::make_unique<LiveCameras>()) {
    log_.setEchoToStderr(true);
    store_->onSaveFailed = [this](const PreferenceStore::SaveFailure& f) { saveRefused(f); };
    for (const std::string& note : store_->openNotes) log_.line(note);
    store_->openNotes.clear();
    // One engine at a time: game code reaches it through engine::current().
    assert(current_ == nullptr && "only one engine may run at a time");
    current_ = this;
}

void Engine::dropFrameList() {
    frameList_.clear();
    toStart_.clear();
    physicsSteppers_.clear();
    updaters_.clear();
    routineHolders_.clear();
    frameListValid_ = false;
}

void Engine::gatherFrameList() {
    dropFrameList();
    collectLive(frameList_);
    for (const auto& c : frameList_) {
        const uint8_t phases = c->phases();
        if (phases && !c->started_) toStart_.push_back(c.get());
        if (phases & Component::kPhysicsStep) physicsSteppers_.push_back(c.get());
        if (phases & Component::kUpdate) updaters_.push_back(c.get());
        if (c->hadRoutine_) routineHolders_.push_back(c.get());
    }
    routineOwnersSeen_ = Component::routineOwnersVersion();
    frameListVersion_ = GameObject::hierarchyVersion();
    frameListValid_ = true;
}

Engine::~Engine() {
    dropFrameList();
    scenes_.shutdown();
    current_ = nullptr;
}

Engine::Services Engine::endRun() {
    dropFrameList();
    scenes_.shutdown();
    store_->onSaveFailed = nullptr;
    return {std::move(store_), std::move(links_)};
}

Engine& current() {
    assert(Engine::current() && "no engine is running");
    return *Engine::current();
}

bool engineRunning() { return Engine::current() != nullptr; }
Time& time() { return current().time(); }
Input& input() { return current().input(); }
SceneManager& scenes() { return current().scenes(); }
Operations& operations() { return current().operations(); }
GameServices& gameServices() { return current().gameServices(); }
AudioMixer& audio() { return current().audio(); }
AnimationSystem& animation() { return current().animation(); }
PhysicsWorld& physics() { return current().physics(); }
Navigation& navigation() { return current().navigation(); }
LiveCameras& liveCameras() { return current().cameras(); }

void log(std::string_view line) {
    if (Engine* e = Engine::current()) e->log().line(line);
}

void logWarning(std::string_view line) {
    if (Engine* e = Engine::current()) e->log().warning(line);
}

void logError(std::string_view line) {
    if (Engine* e = Engine::current()) e->log().error(line);
}

bool openLink(std::string_view url) { return current().links().open(url, current().log()); }

void Engine::saveRefused(const PreferenceStore::SaveFailure& failure) {
    // Every refusal is logged; the writes stay pending and go with the next save.
    log_.error("profile: save failed: " + failure.reason);
    if (std::find(toldSaveFailures_.begin(), toldSaveFailures_.end(), failure.kind) != toldSaveFailures_.end())
        return;
    toldSaveFailures_.push_back(failure.kind);
    using Kind = PreferenceStore::SaveFailureKind;
    const char* why = failure.kind == Kind::ReadOnly   ? "the profile cannot be written"
                      : failure.kind == Kind::DiskFull ? "the disk is full"
                      : failure.kind == Kind::Busy     ? "another copy of the game is saving it"
                                                       : "the disk refused the save";
    notices_.show(std::string("Progress cannot be saved: ") + why + " (" + failure.reason + ")");
}

void Engine::setQualityLevel(int level) {
    quality_ = std::clamp(level, 0, kQualityLevels - 1);
}

void Engine::post(float delaySeconds, std::function<void()> call) {
    posted_.push_back({time_.unscaledTime() + std::max(0.0f, delaySeconds), postSeq_++, std::move(call)});
}

void Engine::runPosted() {
    // Take the due calls out first: a call may post more, which wait for a later frame.
    std::vector<Posted> due;
    double now = time_.unscaledTime() + 1e-9;
    auto split = std::stable_partition(posted_.begin(), posted_.end(),
                                       [&](const Posted& p) { return p.due > now; });
    std::move(split, posted_.end(), std::back_inserter(due));
    posted_.erase(split, posted_.end());
    std::sort(due.begin(), due.end(), [](const Posted& a, const Posted& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& p : due) p.call();
}

std::vector<std::shared_ptr<Component>> Engine::liveComponents() const {
    std::vector<std::shared_ptr<Component>> out;
    collectLive(out);
    return out;
}

void Engine::collectLive(std::vector<std::shared_ptr<Component>>& out) const {
    // Depth first, parents before children, in child order. Only a root asks
    // whether it is active in the hierarchy; below it an object is exactly when
    // its own flag is on, so no object walks up to its root again.
    std::vector<GameObject*>& stack = walkStack_;
    for (GameObject* r : scenes_.liveRoots()) {
        if (r->isDestroyed() || !r->activeInHierarchy()) continue;
        stack.assign(1, r);
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            for (auto& c : o->components()) out.push_back(c);
            const auto& kids = o->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                if (!(*it)->isDestroyed() && (*it)->activeSelf()) stack.push_back(it->get());
        }
    }
}

void Engine::runFrame(float unscaledSeconds) {
    // In the background the game stands still; the ad networks' answers (real
    // time) still come.
    time_.beginFrame(unscaledSeconds, paused_);
    input_.beginFrame();
    runPosted();

    // The list is the one of the last frame unless the hierarchy changed since.
    if (!frameListValid_ || frameListVersion_ != GameObject::hierarchyVersion()) gatherFrameList();
    auto runs = [](const Component* c) { return c->enabled() && c->isLive(); };
    for (Component* c : toStart_)
        if (!c->started_ && runs(c)) {
            c->started_ = true;
            c->onFirstUpdate();
        }
    std::erase_if(toStart_, [](const Component* c) { return c->started_; });
    // Agents steer from where their characters really are; their movers
    // apply the result in the physics steps.
    navigation_->update(time_.deltaTime());
    // Physics: the world puts bodies back on their physics poses, each step
    // runs the components' onPhysicsStep and then the simulation with its
    // contact events, and afterwards bodies show blended poses for the frame.
    int steps = time_.takePhysicsSteps();
    if (steps > 0) physics_->beginSteps();
    for (; steps > 0; --steps) {
        for (Component* c : physicsSteppers_)
            if (c->started_ && runs(c)) c->onPhysicsStep();
        physics_->step(time_.fixedDeltaTime());
    }
    physics_->showInterpolated(time_.physicsStepFraction());
    for (Component* c : updaters_)
        if (c->started_ && runs(c)) c->onUpdate();
    animation_->update(time_.deltaTime(), time_.unscaledDeltaTime());
    // Routines go on while their component is disabled; only hiding stops them.
    // A component of the list that had its first routine this frame joins now.
    if (routineOwnersSeen_ != Component::routineOwnersVersion()) {
        routineHolders_.clear();
        for (const auto& c : frameList_)
            if (c->hadRoutine_) routineHolders_.push_back(c.get());
        routineOwnersSeen_ = Component::routineOwnersVersion();
    }
    for (Component* c : routineHolders_)
        if (!c->routines_.empty() && c->isLive()) c->stepRoutines();

    // In the background nothing sounds and the music waits where it was.
    if (!paused_) audio_->frame(unscaledSeconds);
    scenes_.endOfFrame();
    // What went at the end of the frame is let go now, as it always was: the
    // list holds no component of an object that is gone.
    if (frameListVersion_ != GameObject::hierarchyVersion()) dropFrameList();
}

void Engine::setAppPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (auto& c : liveComponents())
        if (c->isLive()) c->onAppPause(paused);
}

}  // namespace engine
