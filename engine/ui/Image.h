#pragma once
// An image element: a sprite by name (the renderer knows how to draw each
// name), a tint colour, and a fill amount (0..1): a bar filled from the left
// (Horizontal), or a round picture shown clockwise from twelve o'clock
// (Radial: a cooldown ring). The component's enabled flag decides whether it
// is drawn.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Image : public Component {
    BK_COMPONENT(Image)
public:
    enum class Fill { None, Horizontal, Radial };
    std::string sprite;  // empty: a plain rectangle of the colour
    Color color{1, 1, 1, 1};
    Fill fill = Fill::None;
    float fillAmount = 1.0f;
    float cornerRadius = 0;  // reference pixels; for plain rectangles

    void setFillAmount(float amount) { fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
};

}  // namespace engine
