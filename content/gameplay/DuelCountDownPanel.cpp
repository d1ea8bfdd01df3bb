// The duel's count-down over the arena: a dark band across the middle of the
// screen with the count ("3", "2", "1", "Ready!", "Fight!") in large gold
// letters, under the dialogs. Hidden until the count-down shows it.
#include "content/gameplay/GameplayParts.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Text.h"

namespace content {

engine::Text& BuildDuelCountDownPanel(engine::GameObject& hudObject) {
    // Over the arena and under the dialogs: a dark band across the middle.
    engine::GameObject& panel = MakeImage(hudObject, "CountDownPanel", "", {0.5f, 0.5f}, {0, 60}, {1280, 200},
                                          theme::Shade);
    engine::GameObject& count = MakeLabel(panel, "CounterText", "", {0.5f, 0.5f}, {0, 0}, {900, 180}, 120,
                                          theme::Gold);
    auto& text = *count.getComponent<engine::Text>();
    text.bold = true;
    panel.setActive(false);
    return text;
}

}  // namespace content
