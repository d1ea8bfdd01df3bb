#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "game/menu/ToastController.h"

namespace content {

// A dark strip near the bottom; its first child carries the message.
engine::GameObject& BuildToast(engine::GameObject& menuRoot) {
    engine::GameObject& toast =
        MakeImage(menuRoot, "Toast", "banner", {0.5f, 0}, {0, 46}, {900, 72});
    MakeLabel(toast, "Text", "", {0.5f, 0.5f}, {0, 0}, {860, 60}, 26);
    toast.addComponent<ToastController>();
    toast.setActive(false);
    return toast;
}

}  // namespace content
