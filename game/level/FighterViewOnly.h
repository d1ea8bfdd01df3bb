#pragma once
// Parts of the HUD that belong to play, not to a show: while a cut scene's or
// a duel intro's camera is drawn (priority Camera::kCutScenePriority), the
// objects listed here are hidden, and those it hid come back when the
// fighter's camera is drawn again. What the game hid itself (a duel hides the
// minimap and the equipment panel) it leaves hidden.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

class FighterViewOnly : public engine::Component {
    BK_COMPONENT(FighterViewOnly)
public:
    std::vector<engine::ObjectRef> objects;

    void onUpdate() override;

private:
    std::vector<engine::ObjectRef> hidden_;  // what it hid
};
