#pragma once
// Game objects: a name, a tag, an active flag, a parent, ordered children (the
// child index is meaningful: menu panel i is child i), a transform and components.
//
// - Objects are owned by their parent (roots by their scene); hand out
//   Ref<GameObject> (from ref()) to anything that may outlive them.
// - setActive takes effect at once and runs onShown/onHidden then.
// - destroy() takes effect at the end of the frame; until then the object is
//   marked (isDestroyed()) and skipped by lookups and updates.
// - activeInHierarchy() is a kept flag, not a walk to the root: every change
//   that can alter it (an object's own flag, a new parent, a root joining or
//   leaving a scene, a scene starting or stopping) updates it down the subtree
//   at once, before any callback runs, so a callback always reads it true to
//   the hierarchy.
// - hierarchyVersion() moves on with every change to what the engine's frame
//   walks (the flag, parents and child order, components added, roots, objects
//   marked destroyed); the engine rebuilds its list of live components only then.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return inHierarchy_; }
    void setActive(bool active);
    bool isDestroyed() const { return destroyed_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject& child(size_t index) const { return *children_.at(index); }
    GameObject* childOrNull(size_t index) const;
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    // Makes a new child at the end (active unless told otherwise).
    GameObject& createChild(std::string name, bool active = true);
    // Moves an object (with its subtree) under this one, at the end; its local
    // pose is kept, so it moves with its new parent.
    void adoptChild(std::shared_ptr<GameObject> child);
    // Moves this object under another, at the end of its children. With
    // keepWorldPose it stays where it is in the world (its local pose changes);
    // without, it keeps its local pose and moves with the new parent.
    void setParent(GameObject& newParent, bool keepWorldPose = true);
    // Moves this object out of its parent to the end of its scene's roots
    // (keepWorldPose as for setParent). A root, or an object not in a scene,
    // stays where it is.
    void moveToRoot(bool keepWorldPose = true);
    size_t siblingIndex() const;
    Scene* scene() const;  // the scene of its root, null while detached
    GameObject& root();

    // Lookups. Names and paths skip destroyed objects.
    GameObject* findChild(std::string_view name) const;       // direct child
    GameObject* findDescendant(std::string_view name) const;  // depth first
    GameObject* findPath(std::string_view path);              // "A/B/C" below this object
    std::string path() const;                                  // names from the root, '/'-joined

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        c->phases_ = Component::phasesOf<T>();
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    // The first component that is a T. What was found is remembered by type:
    // components are only ever added (at the end) and go with their object, so
    // the first T stays the first T. (A lookup that finds nothing is not kept.)
    template <class T>
    T* getComponent() const {
        const void* key = &kTypeKey<T>;
        for (const Found& f : found_)
            if (f.type == key) return static_cast<T*>(f.component);
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found_.push_back({key, t});
                return t;
            }
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {  // self first, then up the chain
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const {  // self first, then depth first
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (!ch->destroyed_)
                if (auto* t = ch->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    Component* getComponentByClassName(std::string_view className) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    Ref<GameObject> ref() { return weak_from_this(); }

    // Pre-order walk over this object and its descendants (destroyed ones skipped).
    void visit(const std::function<void(GameObject&)>& fn);

    static uint64_t hierarchyVersion() { return version_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    void attach(std::shared_ptr<Component> c);
    void becameActive();    // runs onCreate/onShown down the active subtree
    void becameInactive();  // runs onHidden up from the leaves
    void destroyNow();      // end-of-frame destruction of this subtree
    bool live() const;      // root is in a running scene
    // Works the flag out again from its inputs; when it changed, for the children too.
    void refreshInHierarchy();
    static void hierarchyChanged() { ++version_; }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool shownNow_ = false;  // onShown ran and onHidden has not yet
    bool inHierarchy_ = false;  // activeSelf_ here and up to a root in a running scene
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    // getComponent's answers: a type's key and the component as that type.
    template <class T>
    static constexpr char kTypeKey = 0;
    struct Found {
        const void* type;
        void* component;
    };
    mutable std::vector<Found> found_;
    static inline uint64_t version_ = 0;
};

// Queues the object (and its subtree) for destruction at the end of the frame.
void destroy(GameObject& object);

}  // namespace engine
