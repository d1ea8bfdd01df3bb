#pragma once
namespace engine {
class Operations;
}
// The menu subsystem's operations that buttons, sliders and the driver call by name.
void RegisterMenuOperations(engine::Operations& ops);
