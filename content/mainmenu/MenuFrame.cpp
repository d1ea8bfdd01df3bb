/*
 * Gives the menu panels their common frame, heading and button font size.
 */
#include "content/mainmenu/MenuFrame.h"

#include "content/ui/Widgets.h"
#include "engine/ui/Text.h"

namespace content {

engine::GameObject& MakeMenuFrame(engine::GameObject& panel, engine::Vec2 size) {
    // The centre is at y 304, so a 580-high frame spans 14 to 594, below the header's edge at 620.
    return MakeImage(panel, "Frame", "panel", {0.5f, 0}, {0, kContentCentreY - 6}, size);
}

engine::GameObject& MakeMenuHeading(engine::GameObject& panel, std::string text, float y) {
    engine::GameObject& heading =
        MakeLabel(panel, "Heading", std::move(text), {0.5f, 0}, {0, y}, {900, 48}, 30, theme::Parchment);
    heading.getComponent<engine::Text>()->bold = true;
    return heading;
}

// Does nothing if the button has no "Text" child or that child has no Text component.
void SetButtonFont(engine::GameObject& button, float fontSize) {
    if (engine::GameObject* label = button.findChild("Text"))
        if (auto* t = label->getComponent<engine::Text>()) t->fontSize = fontSize;
}

}  // namespace content
