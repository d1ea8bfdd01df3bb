/*
 * Keeps the object trees of scenes and swaps one running scene for another. Requests to destroy or
 * load are only recorded when made; endOfFrame() carries them out, destruction first, so callbacks
 * never lose the running scene in the middle of a frame. replaceWith() stops the old scene, builds
 * the new one and starts it. A second scene, started with the manager, holds the objects that
 * outlive loads.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Current.h"

namespace engine {

// Roots are shared and may outlive the scene, so their back pointers are cleared. Nothing is
// passed to destroyNow() here; that is the work of stop().
Scene::~Scene() {
    running_ = false;
    for (auto& r : roots_) {
        r->scene_ = nullptr;
        r->refreshInHierarchy();
    }
    GameObject::hierarchyChanged();
}

GameObject& Scene::createRoot(std::string name, bool active) {
    auto root = std::make_shared<GameObject>(std::move(name));
    // Set before adoption, because adoptRoot() shows an active root at once when the scene is
    // running.
    root->activeSelf_ = active;
    GameObject& ref = *root;
    adoptRoot(std::move(root));
    return ref;
}

// In a scene that has not started, the root is only listed and start() shows it later.
// becameActive() comes last, when the root is already linked and listed.
void Scene::adoptRoot(std::shared_ptr<GameObject> root) {
    root->scene_ = this;
    root->parent_ = nullptr;
    GameObject& r = *root;
    roots_.push_back(std::move(root));
    GameObject::hierarchyChanged();
    r.refreshInHierarchy();
    if (running_ && r.activeSelf_ && !r.shownNow_) r.becameActive();
}

std::shared_ptr<GameObject> Scene::releaseRoot(GameObject& root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == &root) {
            // This copy keeps the object alive once the list drops its own pointer.
            auto keep = *it;
            roots_.erase(it);
            keep->scene_ = nullptr;
            GameObject::hierarchyChanged();
            keep->refreshInHierarchy();
            return keep;
        }
    }
    return nullptr;
}

GameObject* Scene::findRoot(std::string_view name) const {
    // A destroyed root stays listed until it is removed, so it is skipped by its flag.
    for (auto& r : roots_)
        if (!r->isDestroyed() && r->name() == name) return r.get();
    return nullptr;
}

// For "A/B/C" the root is A and the rest, "B/C", is searched from it. Without a slash the whole
// path is the root's name.
GameObject* Scene::findPath(std::string_view path) const {
    size_t slash = path.find('/');
    GameObject* root = findRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->findPath(path.substr(slash + 1));
}

void Scene::start() {
    running_ = true;
    // Every root's flag first, so that the first callbacks already see the whole scene.
    for (auto& r : roots_) r->refreshInHierarchy();
    GameObject::hierarchyChanged();
    // Walks a copy, since callbacks may add or remove roots. One that has left the scene is
    // skipped by the scene_ test; one added meanwhile is shown by adoptRoot(), as running_ is
    // already set.
    auto roots = roots_;
    for (auto& r : roots)
        if (r->activeSelf_ && r->scene_ == this) r->becameActive();
}

void Scene::stop() {
    // Walks a copy so that changes to roots_ during destruction cannot upset the loop. running_
    // stays true until the loop is done, and roots still listed then are detached before the list
    // is cleared.
    auto roots = roots_;
    for (auto& r : roots) r->destroyNow();
    running_ = false;
    for (auto& r : roots_) {
        r->scene_ = nullptr;
        r->refreshInHierarchy();
    }
    roots_.clear();
    GameObject::hierarchyChanged();
}

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>(-1, "Surviving")) {
    persistent_->start();
}

void SceneManager::registerBuilder(int buildIndex, std::string name, Builder builder) {
    builders_[buildIndex] = {std::move(name), std::move(builder)};
}

std::vector<int> SceneManager::buildIndexes() const {
    std::vector<int> out;
    for (auto& [index, entry] : builders_) out.push_back(index);
    return out;
}

std::unique_ptr<Scene> SceneManager::buildUnstarted(int buildIndex) const {
    auto it = builders_.find(buildIndex);
    if (it == builders_.end()) return nullptr;
    auto scene = std::make_unique<Scene>(buildIndex, it->second.name);
    it->second.build(*scene);
    return scene;
}

// A later call in the same frame replaces the earlier index.
void SceneManager::loadScene(int buildIndex) {
    pendingNow_ = buildIndex;
}

std::shared_ptr<AsyncLoadState> SceneManager::loadSceneAsync(int buildIndex) {
    auto state = std::make_shared<AsyncLoadState>();
    state->buildIndex = buildIndex;
    pendingAsync_ = state;
    asyncWaitedAFrame_ = false;
    return state;
}

int SceneManager::buildIndexOf(std::string_view name) const {
    for (const auto& [index, entry] : builders_)
        if (entry.name == name) return index;
    return -1;
}

const std::string& SceneManager::activeName() const {
    static const std::string none = "none";
    return active_ ? active_->name() : none;
}

void SceneManager::keepAcrossLoads(GameObject& object) {
    GameObject& root = object.root();
    if (root.scene_ == persistent_.get()) return;
    if (!root.scene_) {
        logWarning("keepAcrossLoads: " + root.path() + " is not in a scene; add it to one first");
        return;
    }
    auto owned = root.scene_->releaseRoot(root);
    // Both scenes are running, so the object stays shown: no callbacks.
    owned->scene_ = persistent_.get();
    owned->refreshInHierarchy();
    persistent_->roots_.push_back(std::move(owned));
    GameObject::hierarchyChanged();
}

// The running scene wins when both hold the path; findWithName() searches the surviving objects
// first.
GameObject* SceneManager::findPath(std::string_view path) const {
    if (active_)
        if (auto* o = active_->findPath(path)) return o;
    return persistent_->findPath(path);
}

std::vector<GameObject*> SceneManager::liveRoots() const {
    std::vector<GameObject*> out;
    for (auto& r : persistent_->roots()) out.push_back(r.get());
    if (active_)
        for (auto& r : active_->roots()) out.push_back(r.get());
    return out;
}

std::vector<GameObject*> SceneManager::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* r : liveRoots())
        r->visit([&](GameObject& o) {
            if (o.tag() == tag) out.push_back(&o);
        });
    return out;
}

GameObject* SceneManager::findWithName(std::string_view name) const {
    GameObject* found = nullptr;
    for (GameObject* r : liveRoots()) {
        r->visit([&](GameObject& o) {
            // The visit goes on through the rest of the tree after a match, so the test on found
            // keeps the first one.
            if (!found && o.name() == name) found = &o;
        });
        if (found) break;
    }
    return found;
}

// The flag lets an object into the queue only once. The queue holds weak pointers, so an object
// that is gone before the frame ends is passed over.
void SceneManager::queueDestroy(GameObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    GameObject::hierarchyChanged();
    destroyQueue_.push_back(object.weak_from_this());
}

void SceneManager::endOfFrame() {
    // Destroying may queue more (onDestroyed handlers); drain until empty.
    while (!destroyQueue_.empty()) {
        // The queue is moved out first, because handlers may append to destroyQueue_ during the
        // walk.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& w : queue)
            if (auto o = w.lock()) o->destroyNow();
    }
    if (pendingNow_) {
        int index = *pendingNow_;
        // Cleared before replaceWith(), so that a load requested by the new scene's first
        // callbacks is kept for the next frame's end.
        pendingNow_.reset();
        if (pendingAsync_) {  // a load at once overrides one in the background
            // Marked done so that a routine waiting on the overridden load can resume.
            pendingAsync_->done = true;
            pendingAsync_.reset();
        }
        replaceWith(index);
        return;
    }
    if (pendingAsync_) {
        // The first pass only reports progress. A load requested during frame 10 shows 0.9 at the
        // end of that frame and replaces the scene at the end of frame 11.
        if (!asyncWaitedAFrame_) {
            asyncWaitedAFrame_ = true;
            pendingAsync_->progress = 0.9f;
            return;
        }
        // Taken out of the member first, so a new background load requested while the scene starts
        // is not overwritten. This one reports done only after start() has returned.
        auto state = std::move(pendingAsync_);
        pendingAsync_.reset();
        replaceWith(state->buildIndex);
        state->progress = 1;
        state->done = true;
    }
}

// Runs a last endOfFrame() for queued destruction, then drops any load requested during it. The
// running scene stops before the surviving objects do.
void SceneManager::shutdown() {
    endOfFrame();
    pendingNow_.reset();
    pendingAsync_.reset();
    if (active_) {
        active_->stop();
        active_.reset();
    }
    persistent_->stop();
}

void SceneManager::replaceWith(int buildIndex) {
    auto it = builders_.find(buildIndex);
    // Checked before anything is stopped, so an unknown index leaves the current scene running.
    if (it == builders_.end()) {
        logWarning("scene " + std::to_string(buildIndex) + " has no builder; staying in " + activeName());
        return;
    }
    if (active_) {
        active_->stop();
        active_.reset();
    }
    auto scene = std::make_unique<Scene>(buildIndex, it->second.name);
    it->second.build(*scene);
    // The scene becomes active and is counted before start(), so its first callbacks already find
    // it through active() and see the new scenesStarted().
    active_ = std::move(scene);
    ++started_;
    GameObject::hierarchyChanged();
    active_->start();
}

}  // namespace engine
