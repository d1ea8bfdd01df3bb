#pragma once
// The look shared by the menu shell's panels: a stone frame in the area below
// the header bar, and a heading inside it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace content {

// The area under the 100-pixel header: y from 0 to 620 of the 1280x720 frame.
inline constexpr float kContentTop = 620;
inline constexpr float kContentCentreY = 310;

// A framed backdrop of `size` centred in the content area.
engine::GameObject& MakeMenuFrame(engine::GameObject& panel, engine::Vec2 size);
// A heading near the top of that frame.
engine::GameObject& MakeMenuHeading(engine::GameObject& panel, std::string text, float y);
// Sets the font size of a button's label (MakeButton's child "Text").
void SetButtonFont(engine::GameObject& button, float fontSize);

}  // namespace content
