#pragma once
namespace engine {
class Operations;
}
// The wheel subsystem's operations that buttons, sliders and the driver call by name.
void RegisterWheelOperations(engine::Operations& ops);
