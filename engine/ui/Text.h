#pragma once
// A text element: what it says, its size in reference pixels and its colour.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Text : public Component {
    BK_COMPONENT(Text)
public:
    enum class Align { Left, Center, Right };
    std::string text;
    float fontSize = 28;
    Color color{1, 1, 1, 1};
    Align align = Align::Center;
    bool bold = false;
};

}  // namespace engine
