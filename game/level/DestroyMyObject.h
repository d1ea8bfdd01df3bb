#pragma once
// An object that removes itself `delay` seconds of game time after its first
// update (effects, dropped bits).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class DestroyMyObject : public engine::Component {
    BK_COMPONENT(DestroyMyObject)
public:
    float delay = 0;  // seconds of game time, template data

    void onFirstUpdate() override;

private:
    engine::Routine RemoveLater();
};
