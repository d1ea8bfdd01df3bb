#pragma once
namespace engine {
class Operations;
}
// The audio subsystem's operations that buttons, sliders and the driver call by name.
void RegisterAudioOperations(engine::Operations& ops);
