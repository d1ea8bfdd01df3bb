#pragma once
// The kit's hit box with the thrown blade's rule: a hit box marked
// `isShuriken` (the blade template's) switches its trigger volume back on as
// it starts, so the blade can hit from its first frame without a swing's
// window. Every other hit box starts off, as the kit's do.
#include "kit/combat/HitBox.h"

class GameHitBox : public kit::HitBox {
    BK_COMPONENT(GameHitBox)
public:
    bool isShuriken = false;

protected:
    void Start() override;
};
