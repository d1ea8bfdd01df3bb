// The duel's count-down over the arena: a dark band across the upper middle
// of the screen with the count ("3", "2", "1", "Ready!", "Fight!") in large
// gold letters, under the dialogs. The band sits over the arena's far wall,
// above where the intro camera shows the two fighters, so it hides neither.
// Hidden until the count-down shows it.
#include "content/gameplay/GameplayParts.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Text.h"
#include "game/dungeon/DungeonLoader.h"

namespace content {

void BuildDuelCountDownPanel(engine::GameObject& hudObject, DungeonLoader& loader) {
    engine::GameObject& panel = MakeImage(hudObject, "CountDownPanel", "", {0.5f, 0.5f}, {0, 190}, {1280, 190},
                                          theme::Shade);
    engine::GameObject& count = MakeLabel(panel, "CounterText", "", {0.5f, 0.5f}, {0, 0}, {1000, 180}, 150,
                                          theme::Gold);
    auto& text = *count.getComponent<engine::Text>();
    text.bold = true;
    panel.setActive(false);
    loader.counterText = text;
    loader.countDownPanel = panel;
}

}  // namespace content
