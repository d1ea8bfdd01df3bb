#pragma once
// The kit's lock-on with the game's marker rule: when the marker is first
// made, its image starts enabled in a story level and disabled in a duel
// (the HUD turns it on and off later by the marker's name).
#include "kit/lockon/LockOn.h"

class FighterLockOn : public kit::LockOn {
    BK_COMPONENT(FighterLockOn)
protected:
    void OnMarkerCreated(engine::GameObject& marker) override;
};
