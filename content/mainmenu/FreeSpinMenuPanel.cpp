#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"

namespace content {

// An empty panel in its slot until its screen is built.
engine::GameObject& BuildFreeSpinMenuPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "FreeSpinMenu", false);
    return panel;
}

}  // namespace content
