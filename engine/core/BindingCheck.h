#pragma once
// Resolves operation bindings without running them: every binding that a
// component shows through visitBindings (buttons, sliders, animators' events,
// a character's death event), on every object of a tree, checked against the
// operation registry as a press would resolve it (Operations::check). For
// tests that build every scene and every template, so that a misspelt binding
// fails a test instead of only logging a line when a player presses it.
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Operations;
class SceneManager;

// One line per binding that cannot run: "PATH: CLASS.OPERATION (on Button): reason".
std::vector<std::string> CheckBindings(GameObject& root, const Operations& ops);

// Every scene with a builder, built without being started, and every template
// that exists once they are built (templates that templates make included).
// `checked`, when given, gets what was walked: "scene 2 (Gameplay)", "template Guard".
std::vector<std::string> CheckEveryBinding(const SceneManager& scenes, const Operations& ops,
                                           std::vector<std::string>* checked = nullptr);

}  // namespace engine
