#pragma once
// A trail behind something that moves fast: the sprinting fighter, a blade
// in its swing. While `active` it notes where its object is every frame, and
// where its parent is (a blade's tip and its hilt, so the window can sweep the
// ribbon along the blade); the window draws a ribbon through the points,
// fading with their age. Switched
// off, it notes nothing more and the ribbon it left fades out over its
// lifetime.
//
// The points are world positions in game time; headless runs keep them too,
// so a test can tell whether a trail is showing.
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kit {

class TrailEffect : public engine::Component {
    BK_COMPONENT(TrailEffect)
public:
    float lifetime = 0.3f;  // seconds a point stays
    float width = 0.25f;    // metres, at the newest point
    engine::Color color{1, 1, 1, 0.5f};
    bool active = false;

    struct Point {
        engine::Vec3 position;
        double time = 0;       // game seconds when it was noted
        engine::Vec3 parent;   // the parent's position then (the object's own without one)
    };
    const std::deque<Point>& points() const { return points_; }
    // Is anything left to draw.
    bool showing() const { return !points_.empty(); }

    void onUpdate() override;
    void onHidden() override { points_.clear(); }

private:
    std::deque<Point> points_;
};

}  // namespace kit
