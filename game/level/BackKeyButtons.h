#pragma once
// The back key in a level: it presses the first of its buttons that a player
// could press right now, as a tap on it would. In play that is the pause
// button, in the pause dialog resume, during a cut scene skip; while any other
// dialog is up it does nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

class BackKeyButtons : public engine::Component {
    BK_COMPONENT(BackKeyButtons)
public:
    std::vector<engine::ObjectRef> buttons;  // set in the scene, first match wins

    void onUpdate() override;
};
