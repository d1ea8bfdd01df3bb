#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"

namespace content {

// The dungeon's opponent ladders come with the duels; until then the panel
// tells the player so instead of standing empty.
engine::GameObject& BuildDungeonMenuPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "DungeonMenu", false);
    MakeMenuFrame(panel, {900, 360});
    MakeMenuHeading(panel, "The dungeon gate is barred", 440);
    MakeLabel(panel, "Message", "One-on-one duels open in a coming update.", {0.5f, 0}, {0, 330}, {800, 50}, 28);
    return panel;
}

}  // namespace content
