#pragma once
// A glowing ribbon through points of the world: a trail behind something that
// moves fast. Plain render state: the kit fills it (kit::TrailEffect notes its
// points as its object moves); a front-end draws it, turned to face its camera,
// each part narrowing and fading with its age, gone `lifetime` seconds of game
// time after it was noted. Headless runs keep the points too.
//
// Each point has an inner edge to sweep toward (`toward`: a blade's hilt, so the
// ribbon lies along the blade); a point whose `toward` is itself has none, and
// the ribbon is drawn `width` across the view there.
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Ribbon : public Component {
    BK_COMPONENT(Ribbon)
public:
    float lifetime = 0.3f;  // seconds a point stays
    float width = 0.25f;    // metres, at the newest point
    float minScreenWidth = 0;  // reference pixels it is never drawn narrower than (0: none), however far
    Color color{1, 1, 1, 0.5f};

    struct Point {
        Vec3 position;
        double time = 0;  // game seconds when it was noted
        Vec3 toward;      // its inner edge; `position` for none
    };
    const std::deque<Point>& points() const { return points_; }
    // Is anything left to draw.
    bool showing() const { return !points_.empty(); }

protected:
    std::deque<Point> points_;
};

}  // namespace engine
