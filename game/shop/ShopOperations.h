#pragma once
namespace engine {
class Operations;
}
// The shop subsystem's operations that buttons, sliders and the driver call by name.
void RegisterShopOperations(engine::Operations& ops);
