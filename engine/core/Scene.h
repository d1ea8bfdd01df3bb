#pragma once
// Scenes by build index: 0 loading, 1 main menu, 2 gameplay. A registered
// builder makes a scene's objects; the scene runs once it replaces the old one.
//
// - loadScene(i): the old scene is destroyed and scene i built and started at
//   the end of this frame.
// - loadSceneAsync(i): scene i is built at the end of the next frame and then
//   replaces the current one; the returned state reports done from then on.
// - Objects marked to survive loads (keepAcrossLoads) live in a scene of their
//   own that is never unloaded; they update before the running scene.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace engine {

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool running() const { return running_; }

    GameObject& createRoot(std::string name, bool active = true);
    void adoptRoot(std::shared_ptr<GameObject> root);
    std::shared_ptr<GameObject> releaseRoot(GameObject& root);
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* findRoot(std::string_view name) const;
    // "Root/Child/Grandchild"
    GameObject* findPath(std::string_view path) const;

private:
    friend class SceneManager;
    friend class GameObject;
    void start();  // goes live: shows the active roots in order
    void stop();   // destroys every object, children before parents

    int buildIndex_;
    std::string name_;
    bool running_ = false;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

struct AsyncLoadState {
    int buildIndex = -1;
    bool done = false;
    float progress = 0;  // 0 until built, 1 when done
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    void registerBuilder(int buildIndex, std::string name, Builder builder);

    void loadScene(int buildIndex);
    std::shared_ptr<AsyncLoadState> loadSceneAsync(int buildIndex);

    Scene* active() const { return active_.get(); }
    // How many scenes have started so far in this run: what was kept for the
    // running scene (a count since it started) knows it is stale when it changes.
    uint64_t scenesStarted() const { return started_; }
    Scene& persistent() { return *persistent_; }
    int activeIndex() const { return active_ ? active_->buildIndex() : -1; }
    // A load was asked for and has not replaced the running scene yet.
    bool loading() const { return pendingNow_.has_value() || pendingAsync_ != nullptr; }
    const std::string& activeName() const;
    // Moves an object's root into the scene that survives loads.
    void keepAcrossLoads(GameObject& object);

    // A path from the root of the running scene or of the surviving objects.
    GameObject* findPath(std::string_view path) const;
    // Every object with this tag in the running scenes.
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    GameObject* findWithName(std::string_view name) const;
    // Every live root: the surviving ones first, then the running scene's.
    std::vector<GameObject*> liveRoots() const;

    // The components of type T shown now, in the order they were shown (Registry.h).
    template <class T>
    const std::vector<T*>& live() {
        return registries_.of<T>().items();
    }
    template <class T>
    Registry<T>& registry() {
        return registries_.of<T>();
    }

    // Marks the object destroyed now; it goes at the end of the frame.
    void queueDestroy(GameObject& object);

    bool hasBuilder(int buildIndex) const { return builders_.count(buildIndex) != 0; }
    // The build index registered under `name`; -1 when there is none.
    int buildIndexOf(std::string_view name) const;
    std::vector<int> buildIndexes() const;
    // Builds scene buildIndex with its builder without starting it: nothing of
    // it runs, no callback is called. For checks of what a scene holds (its
    // bindings); null when the index has no builder.
    std::unique_ptr<Scene> buildUnstarted(int buildIndex) const;

private:
    friend class Engine;
    // At the end of each frame: destroyed objects go, then a requested load happens.
    void endOfFrame();
    // The app ends: the running scene and then the surviving objects are
    // destroyed with their callbacks, so each can finish what it owes the
    // profile (a wheel mid-turn pays its award).
    void shutdown();

    void replaceWith(int buildIndex);
    struct Entry { std::string name; Builder build; };
    std::map<int, Entry> builders_;
    // Before the scenes: every object hides (and leaves its list) while the lists exist.
    Registries registries_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<std::weak_ptr<GameObject>> destroyQueue_;
    std::optional<int> pendingNow_;
    std::shared_ptr<AsyncLoadState> pendingAsync_;
    bool asyncWaitedAFrame_ = false;
    uint64_t started_ = 0;
};

}  // namespace engine
