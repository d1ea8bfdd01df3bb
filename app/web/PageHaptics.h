#pragma once
// The game's buzzes (engine::Haptics) through the browser's navigator.vibrate,
// where the phone and the browser have it (not iOS Safari: there they are
// counted and felt nowhere).
namespace engine {
class Engine;
}

namespace app::web {

void InstallPageHaptics(engine::Engine& engine);

}  // namespace app::web
