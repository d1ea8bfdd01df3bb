#pragma once
// Everything the game adds to an engine before its first scene: the operations
// that buttons and the driver call by name, the settings it reads with their
// built-in values, and the fight's physics layers. The app then reads the
// settings file, installs the ad networks and registers the scenes.
namespace engine {
class Engine;
}

void RegisterGame(engine::Engine& engine);
