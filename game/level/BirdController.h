#pragma once
// The birds object that each fighter carries. In a level the birds are left
// behind where play starts: on their first update they register with the
// fighter's HUD (which removes them with the fighter when the level ends) and
// move from the fighter to the fighter's parent, so they no longer follow it.
//
// The fighter (this object's parent) reaches its HUD through the component
// that implements FighterHUDLink; without one the birds stay with the fighter.
#include "engine/core/Component.h"

class HUD;

class BirdController : public engine::Component {
    BK_COMPONENT(BirdController)
public:
    void onFirstUpdate() override;
    // Registers with the HUD and leaves the fighter.
    void StayBehindFor(HUD& hud);
};
