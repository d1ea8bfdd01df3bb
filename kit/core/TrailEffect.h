#pragma once
// A trail behind something that moves fast: the sprinting fighter, a blade in
// its swing. It is the ribbon the front-end draws (engine::Ribbon) and notes
// its own points: while `active`, where its object is every frame, and, as the
// inner edge, where its parent is (a blade's tip and its hilt, so the ribbon
// is swept along the blade). Switched off, it notes nothing more and the
// ribbon it left fades out over its lifetime, in the player's time (a hit-stop
// or a slow motion does not hold it).
//
// The points are world positions in game time; headless runs keep them too,
// so a test can tell whether a trail is showing.
#include "engine/render/Ribbon.h"

namespace kit {

class TrailEffect : public engine::Ribbon {
    BK_COMPONENT(TrailEffect)
public:
    bool active = false;
    // Switches it off and forgets what it showed: nothing is left to fade out.
    void Clear() {
        active = false;
        points_.clear();
    }

    void onUpdate() override;
    void onHidden() override { points_.clear(); }
};

}  // namespace kit
