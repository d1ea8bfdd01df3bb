#pragma once
// Everything the game adds to an engine before its first scene: the operations
// that buttons and the driver call by name, and the simulated ad networks.
#include <string>

namespace engine {
class Engine;
}

void RegisterGame(engine::Engine& engine, const std::string& adsPlan);
