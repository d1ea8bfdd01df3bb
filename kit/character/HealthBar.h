#pragma once
// A bar over a character's head that shows its health: a dark back and a fill
// that shrinks from the right as health falls, turned each frame to face the
// camera that is drawn. It sits on a child of the character's object (the
// duel opponent's) and reads the Character above it; hidden, it does nothing.
//
// `fill` is the fill's object: its x scale becomes the health fraction and it
// is moved so that the bar keeps its left end (`width` is the full bar, metres).
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

namespace kit {

class HealthBar : public engine::Component {
    BK_COMPONENT(HealthBar)
public:
    engine::ObjectRef fill;
    float width = 0.9f;

    float shownFraction() const { return shown_; }

    void onUpdate() override;

private:
    float shown_ = 1;
};

}  // namespace kit
