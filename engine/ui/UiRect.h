#pragma once
// Where a UI element sits, in the 1280x720 reference frame: anchors are
// fractions of the parent's rectangle (0,0 bottom-left .. 1,1 top-right), the
// offsets are reference pixels added to the anchored corners. The transform's
// local position moves the element on top of that (tweens use it).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size, reference pixels
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool operator==(const Rect&) const = default;
};

class UiRect : public Component {
    BK_COMPONENT(UiRect)
public:
    static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 offsetMin{-50, -50}, offsetMax{50, 50};

    // A fixed size around a point of the parent (anchor), moved by offset.
    void place(Vec2 anchor, Vec2 centerOffset, Vec2 size);
    // Stretch over the parent, inset by margins.
    void fill(float inset = 0);
    // The size the layout gives it (when anchors are equal, the offsets' span).
    Vec2 size() const { return {offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y}; }
    void setSize(Vec2 size);

    // The element's rectangle on the reference frame, through its parents.
    Rect worldRect() const;
};

}  // namespace engine
