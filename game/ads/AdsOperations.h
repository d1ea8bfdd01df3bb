#pragma once
namespace engine {
class Operations;
}
// The ads subsystem's operations that buttons, sliders and the driver call by name.
void RegisterAdsOperations(engine::Operations& ops);
