#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"

namespace content {

engine::GameObject& BuildToast(engine::GameObject& menuRoot) {
    engine::GameObject& toast = MakePanel(menuRoot, "Toast", false, false);
    MakeLabel(toast, "Text", "", {0.5f, 0.2f}, {0, 0}, {900, 70}, 26);
    return toast;
}

}  // namespace content
