/*
 * Lays out a rectangle from anchors and offsets: the setters only rewrite those fields, and
 * worldRect works out the result on each call, so nothing cached can go stale.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/GameObject.h"

namespace engine {

void UiRect::place(Vec2 anchor, Vec2 centerOffset, Vec2 size) {
    anchorMin = anchorMax = anchor;
    offsetMin = {centerOffset.x - size.x / 2, centerOffset.y - size.y / 2};
    offsetMax = {centerOffset.x + size.x / 2, centerOffset.y + size.y / 2};
}

void UiRect::fill(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin = {inset, inset};
    offsetMax = {-inset, -inset};
}

void UiRect::setSize(Vec2 size) {
    // Keeps the centre of the offsets: 10..30 resized to 40 becomes 0..40.
    float cx = (offsetMin.x + offsetMax.x) / 2, cy = (offsetMin.y + offsetMax.y) / 2;
    offsetMin = {cx - size.x / 2, cy - size.y / 2};
    offsetMax = {cx + size.x / 2, cy + size.y / 2};
}

Rect UiRect::worldRect() const {
    Rect parent{0, 0, kReferenceWidth, kReferenceHeight};
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        if (auto* pr = p->getComponent<UiRect>()) {
            parent = pr->worldRect();
            // The nearest ancestor with a UiRect has already included its own ancestors.
            break;
        }
    }
    // With the default fields and no parent, x0 = 640 - 50 = 590 and x1 = 690.
    float x0 = parent.x + parent.w * anchorMin.x + offsetMin.x;
    float y0 = parent.y + parent.h * anchorMin.y + offsetMin.y;
    float x1 = parent.x + parent.w * anchorMax.x + offsetMax.x;
    float y1 = parent.y + parent.h * anchorMax.y + offsetMax.y;
    const Vec3& moved = gameObject().transform().localPosition();
    return {x0 + moved.x, y0 + moved.y, x1 - x0, y1 - y0};
}

}  // namespace engine
