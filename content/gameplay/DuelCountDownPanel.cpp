// The duel's count-down over the arena: a dark band across the upper middle
// of the screen with the count ("3", "2", "1", "Ready!", "Fight!") in large
// gold letters, under the dialogs. The band sits over the arena's far wall,
// above where the intro camera shows the two fighters, so it hides neither.
// Hidden until the count-down shows it. Beside it, the foe's banner at the top
// edge (hidden until the fight starts).
#include "content/gameplay/GameplayParts.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Text.h"
#include "game/dungeon/DungeonLoader.h"
#include "kit/character/HealthBar.h"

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

    // The foe's banner at the top middle: its name, and its health just under
    // it (bars are drawn under the HUD's images, so not behind the banner).
    engine::GameObject& banner = MakeImage(hudObject, "FoeBanner", "banner", {0.5f, 1}, {0, -40}, {380, 56});
    engine::GameObject& name = MakeLabel(banner, "Name", "", {0.5f, 0.5f}, {0, 0}, {340, 34}, 26, theme::Gold);
    name.getComponent<engine::Text>()->bold = true;
    auto& bar = banner.createChild("Bar").addComponent<kit::HealthBar>();
    bar.place = engine::WorldBar::Place::Screen;
    bar.rect = {640 - 180, 720 - 68 - 22, 360, 16};
    bar.color = {0.86f, 0.16f, 0.12f, 1};
    banner.setActive(false);
    loader.foeBanner = banner;
    loader.foeName = *name.getComponent<engine::Text>();
    loader.foeBar = bar;
}

}  // namespace content
