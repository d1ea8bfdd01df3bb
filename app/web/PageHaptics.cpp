/*
 * Hooks the engine's buzz callback to the browser's vibration call, which is skipped where
 * navigator.vibrate does not exist.
 */
#include "app/web/PageHaptics.h"

#include <emscripten.h>

#include "engine/runtime/Engine.h"

EM_JS(void, bk_vibrate, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});

namespace app::web {

void InstallPageHaptics(engine::Engine& engine) {
    engine.haptics().onBuzz = [](int milliseconds) { bk_vibrate(milliseconds); };
}

}  // namespace app::web
