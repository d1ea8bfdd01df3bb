/*
 * Keeps a tree of objects consistent while component callbacks change it. When an active flag or a
 * parent changes, the new state is stored, refreshInHierarchy carries the flag down the subtree,
 * and then becameActive or becameInactive runs the callbacks. Destruction goes the other way:
 * callbacks run before the object is unlinked. These walks go over copies of the lists, since a
 * callback may add, move or hide things. shownNow_ tells whether an object has been told it is
 * shown, inHierarchy_ what the tree says now.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Current.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::live() const {
    const GameObject* r = this;
    while (r->parent_) r = r->parent_;
    return r->scene_ && r->scene_->running();
}

void GameObject::refreshInHierarchy() {
    // A child needs only its parent's flag, already worked out on the way down; a root asks its
    // scene through live().
    const bool now = activeSelf_ && (parent_ ? parent_->inHierarchy_ : live());
    // An unchanged flag ends the walk, because the flags below depend on this one and on their own
    // activeSelf_.
    if (now == inHierarchy_) return;
    inHierarchy_ = now;
    hierarchyChanged();
    for (auto& ch : children_) ch->refreshInHierarchy();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    refreshInHierarchy();
    bool now = activeInHierarchy();
    // Under a hidden parent both readings are false, so only the object's own flag changes and no
    // callback runs.
    if (!was && now) becameActive();
    else if (was && !now) becameInactive();
}

void GameObject::becameActive() {
    if (shownNow_ || destroyed_) return;
    // Set before the callbacks, so that a component one of them adds is created and shown by
    // attach; it is not in the copy walked here.
    shownNow_ = true;
    auto keep = shared_from_this();
    auto comps = components_;
    for (auto& c : comps) {
        if (!activeInHierarchy()) return;  // a callback hid us again
        if (!c->created_) {
            // Marked before the call, so that hiding and showing the object inside onCreate cannot
            // run it twice.
            c->created_ = true;
            c->onCreate();
            if (!activeInHierarchy()) return;
        }
        c->onShown();
    }
    auto kids = children_;
    for (auto& ch : kids) {
        if (!activeInHierarchy()) return;
        // A callback may have moved this child since the copy was taken; adoptChild or moveToRoot
        // has dealt with it then.
        if (ch->activeSelf_ && ch->parent_ == this) ch->becameActive();
    }
}

void GameObject::becameInactive() {
    if (!shownNow_) return;
    auto keep = shared_from_this();
    auto kids = children_;
    for (auto& ch : kids)
        if (ch->parent_ == this) ch->becameInactive();
    shownNow_ = false;
    auto comps = components_;
    for (auto& c : comps) {
        c->stopAllRoutines();
        // A hide from within becameActive can leave later components uncreated; those get no
        // onHidden.
        if (c->created_) c->onHidden();
    }
}

void GameObject::attach(std::shared_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(c);
    hierarchyChanged();
    // On an object not shown yet, creation waits for becameActive.
    if (shownNow_ && activeInHierarchy()) {
        c->created_ = true;
        c->onCreate();
        if (shownNow_ && activeInHierarchy()) c->onShown();
    }
}

GameObject* GameObject::childOrNull(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject& GameObject::createChild(std::string name, bool active) {
    auto child = std::make_shared<GameObject>(std::move(name));
    child->activeSelf_ = active;
    GameObject& ref = *child;
    adoptChild(std::move(child));
    return ref;
}

void GameObject::adoptChild(std::shared_ptr<GameObject> child) {
    // A move between two shown parents runs no callback: what counts is whether the object was
    // shown before and is active after.
    bool wasActive = child->shownNow_;
    if (child->parent_) {
        auto& sib = child->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), child), sib.end());
    } else if (child->scene_) {
        child->scene_->releaseRoot(*child);
    }
    child->parent_ = this;
    child->scene_ = nullptr;
    // Taken now because the move into children_ empties the pointer.
    GameObject& c = *child;
    children_.push_back(std::move(child));
    hierarchyChanged();
    c.refreshInHierarchy();
    c.transform_.markDirty();
    bool nowActive = c.activeInHierarchy();
    if (!wasActive && nowActive) c.becameActive();
    else if (wasActive && !nowActive) c.becameInactive();
}

void GameObject::setParent(GameObject& newParent, bool keepWorldPose) {
    if (&newParent == parent_) return;
    // The climb starts at the new parent itself, so moving an object under itself is refused too.
    // Either move would close a loop, and the walks up to the root would not end.
    for (const GameObject* o = &newParent; o; o = o->parent_)
        if (o == this) {
            logWarning("setParent: " + path() + " cannot move under its own descendant " + newParent.path());
            return;
        }
    // Read while the old parent still determines the pose.
    Vec3 position = transform_.worldPosition();
    Quat rotation = transform_.worldRotation();
    newParent.adoptChild(shared_from_this());
    if (keepWorldPose) transform_.setWorldPose(position, rotation);
}

void GameObject::moveToRoot(bool keepWorldPose) {
    if (!parent_) return;
    Scene* home = scene();
    if (!home) {
        log("moveToRoot: " + path() + " is not in a scene; it stays under " + parent_->path());
        return;
    }
    Vec3 position = transform_.worldPosition();
    Quat rotation = transform_.worldRotation();
    // The parent's list may hold the only owning pointer, and the erase below drops it.
    auto keep = shared_from_this();
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), keep), sib.end());
    parent_ = nullptr;
    transform_.markDirty();
    // One that was shown stays so, with no callbacks; one that a hidden parent
    // kept hidden is shown now if it is active itself.
    home->adoptRoot(keep);
    if (keepWorldPose) transform_.setWorldPose(position, rotation);
}

size_t GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return i;
    return 0;
}

Scene* GameObject::scene() const {
    const GameObject* r = this;
    while (r->parent_) r = r->parent_;
    return r->scene_;
}

GameObject& GameObject::root() {
    GameObject* r = this;
    while (r->parent_) r = r->parent_;
    return *r;
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (auto& ch : children_)
        if (!ch->destroyed_ && ch->name_ == name) return ch.get();
    return nullptr;
}

GameObject* GameObject::findDescendant(std::string_view name) const {
    for (auto& ch : children_) {
        if (ch->destroyed_) continue;
        if (ch->name_ == name) return ch.get();
        // The whole subtree of one child is searched before the next child, so a deep match can
        // win over a later direct child.
        if (auto* d = ch->findDescendant(name)) return d;
    }
    return nullptr;
}

GameObject* GameObject::findPath(std::string_view path) {
    GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "A//B" and "A/B/" both find what "A/B" finds, and an empty
        // path gives this object.
        if (!part.empty()) at = at->findChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at;
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

Component* GameObject::getComponentByClassName(std::string_view className) const {
    for (auto& c : components_)
        if (className == c->className()) return c.get();
    return nullptr;
}

void GameObject::visit(const std::function<void(GameObject&)>& fn) {
    if (destroyed_) return;
    fn(*this);
    // The copy lets fn add or remove children; one destroyed meanwhile is skipped by its own call.
    auto kids = children_;
    for (auto& ch : kids) ch->visit(fn);
}

void GameObject::destroyNow() {
    auto keep = shared_from_this();
    // Hiding comes first, so that shown components get onHidden before onDestroyed.
    becameInactive();
    destroyed_ = true;
    // onDestroyed, children before parents, for components that were created.
    std::function<void(GameObject&)> post = [&](GameObject& o) {
        auto kids = o.children_;
        for (auto& ch : kids) post(*ch);
        o.destroyed_ = true;
        auto comps = o.components_;
        for (auto& c : comps) {
            c->stopAllRoutines();
            if (c->created_ && !c->destroyedCalled_) {
                c->destroyedCalled_ = true;
                c->onDestroyed();
            }
        }
    };
    post(*this);
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), keep), sib.end());
        parent_ = nullptr;
    } else if (scene_) {
        scene_->releaseRoot(*this);
    }
    hierarchyChanged();
    // A former child has no parent and no scene now, so live() is false and the flag falls through
    // its whole subtree.
    refreshInHierarchy();
}

void destroy(GameObject& object) {
    if (object.isDestroyed()) return;
    scenes().queueDestroy(object);
}

}  // namespace engine
