#include "engine/render/LiveCameras.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// What a walk of the scenes would reach: shown, and neither it nor an object
// above it marked destroyed (only the top of a destroyed subtree is marked
// until the frame ends).
bool Drawable(const Camera& c) {
    if (!c.enabled() || !c.isLive()) return false;
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        if (o->isDestroyed()) return false;
    return true;
}

// Where an object stands in hierarchy order: its root's place among the live
// roots (surviving objects first, then the running scene), then its child
// index at each level down.
std::vector<size_t> PlaceOf(const GameObject& o, const std::vector<GameObject*>& roots) {
    std::vector<size_t> place;
    const GameObject* at = &o;
    for (; at->parent(); at = at->parent()) {
        const auto& siblings = at->parent()->children();
        for (size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == at) place.push_back(i);
    }
    const auto root = std::find(roots.begin(), roots.end(), at);
    place.push_back(static_cast<size_t>(root - roots.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

void LiveCameras::add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void LiveCameras::remove(Camera& camera) { std::erase(cameras_, &camera); }

const Camera* LiveCameras::drawn(const SceneManager& scenes) const {
    const Camera* drawn = nullptr;
    bool tied = false;
    for (const Camera* c : cameras_) {
        if (!Drawable(*c)) continue;
        if (!drawn || c->priority > drawn->priority) drawn = c, tied = false;
        else if (c->priority == drawn->priority) tied = true;
    }
    if (!tied) return drawn;
    // Rare (two live cameras of the same priority): the first in hierarchy order.
    const std::vector<GameObject*> roots = scenes.liveRoots();
    const Camera* first = nullptr;
    std::vector<size_t> firstPlace;
    for (const Camera* c : cameras_) {
        if (c->priority != drawn->priority || !Drawable(*c)) continue;
        std::vector<size_t> place = PlaceOf(c->gameObject(), roots);
        if (!first || place < firstPlace) first = c, firstPlace = std::move(place);
    }
    return first;
}

}  // namespace engine
