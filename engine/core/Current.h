#pragma once
// The running engine's time, input, scenes, operations and log, for the core's objects,
// components and routines and for every subsystem of the engine, which reach
// them through these alone and so never include the Engine (Engine.h, the
// composition root above them all, defines them). Game code gets them, and
// the rest of the engine's parts, with Engine.h.
//
// There is one engine per process at a time; time(), input(), scenes() and
// operations() require it. The log lines go nowhere while none runs, and engineRunning()
// tells whether one does (parts of the engine are tested without one).
#include <string_view>

namespace engine {

class GameServices;
class Input;
class Operations;
class SceneManager;
class Time;

bool engineRunning();
Time& time();
Input& input();
SceneManager& scenes();
Operations& operations();
GameServices& gameServices();  // what the layers above keep for this run (GameServices.h)

void log(std::string_view line);         // a diagnostic line: the log file only
void logWarning(std::string_view line);  // a default stands in for something missing or malformed
void logError(std::string_view line);    // something failed that the player would notice

}  // namespace engine
