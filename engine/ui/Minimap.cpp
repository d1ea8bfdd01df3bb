/*
 * Works out which square of the level the map shows and which marks fall on it. view() picks the
 * centre; marks() places the marker objects through that view, sorts them and adds the target's
 * arrow last. The list of marker objects is kept between calls, while their positions are read
 * anew.
 */
#include "engine/ui/Minimap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Current.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

constexpr float kDegrees = 180.0f / 3.14159265358979f;

// The view's centre on one axis: on the target, but never showing past the area.
float Keep(float at, float lo, float hi, float half) {
    // Must come before the clamp, whose low bound may not exceed its high one. With an area of
    // -50..50 and half at 30, the centre stays within -20..20.
    if (hi - lo <= 2 * half) return (lo + hi) / 2;
    return std::clamp(at, lo + half, hi - half);
}

bool Inside(Vec2 p) { return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1; }

// Live objects with a marker; hidden subtrees are skipped whole.
void Gather(const GameObject& o, std::vector<const GameObject*>& out) {
    if (o.isDestroyed() || !o.activeSelf()) return;
    if (o.getComponent<MinimapMarker>()) out.push_back(&o);
    for (auto& child : o.children()) Gather(*child, out);
}

}  // namespace

MapView Minimap::view() const {
    const float half = viewMetres / 2;
    Vec2 at{(worldArea.minX + worldArea.maxX) / 2, (worldArea.minZ + worldArea.maxZ) / 2};
    if (GameObject* t = target.get(); t && t->activeInHierarchy()) {
        Vec3 p = t->transform().worldPosition();
        at = {p.x, p.z};
    }
    return {{Keep(at.x, worldArea.minX, worldArea.maxX, half), Keep(at.y, worldArea.minZ, worldArea.maxZ, half)},
            viewMetres};
}

std::vector<MinimapMark> Minimap::marks() const {
    const MapView v = view();
    // Walks the scenes again only when the hierarchy version has moved on; the flag forces the
    // first walk whatever the version is.
    if (!markedValid_ || markedAt_ != GameObject::hierarchyVersion()) {
        marked_.clear();
        for (GameObject* root : scenes().liveRoots()) Gather(*root, marked_);
        markedAt_ = GameObject::hierarchyVersion();
        markedValid_ = true;
    }
    std::vector<MinimapMark> out;
    for (const GameObject* o : marked_) {
        const MinimapMarker* marker = o->getComponent<MinimapMarker>();
        if (!marker->enabled() || marker->kind == MapKind::Fighter) continue;
        Vec3 at = o->transform().worldPosition();
        Vec2 map = v.toMap(at);
        if (Inside(map)) out.push_back({marker->kind, at, map, 0, marker->color, o->name()});
    }
    // Stable, so marks of one kind stay in hierarchy order.
    std::stable_sort(out.begin(), out.end(),
                     [](const MinimapMark& a, const MinimapMark& b) { return a.kind < b.kind; });
    if (GameObject* t = target.get(); t && t->activeInHierarchy()) {
        Vec3 at = t->transform().worldPosition();
        Vec3 f = t->transform().forward();
        // x comes first so that the angle runs clockwise from +z: facing +x gives atan2(1, 0), or
        // 90 degrees. Facing straight up or down gives 0.
        float heading = (f.x == 0 && f.z == 0) ? 0 : std::atan2(f.x, f.z) * kDegrees;
        Vec2 map = v.toMap(at);
        if (Inside(map)) out.push_back({MapKind::Fighter, at, map, heading, fighterColor, t->name()});
    }
    return out;
}

}  // namespace engine
