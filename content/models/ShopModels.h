#pragma once
// The shops' 3D models. Each builder makes a holder "Models" under `parent`
// whose child i is the model of item i, in the shop's order, all hidden (the
// shop shows one at a time). Models stand at the origin, about two units tall,
// in front of the main menu's camera.
namespace engine {
class GameObject;
}

namespace content {

// Eleven fighters; each has an animator (clip Present) with the trigger
// "MenuPlay" and the bool "isMenuPlay".
engine::GameObject& BuildFighterModels(engine::GameObject& parent);
// Five simple swords, four katanas, three shurikens, two shields; each turns on its stand.
engine::GameObject& BuildSimpleSwordModels(engine::GameObject& parent);
engine::GameObject& BuildKatanaModels(engine::GameObject& parent);
engine::GameObject& BuildShurikenModels(engine::GameObject& parent);
engine::GameObject& BuildShieldModels(engine::GameObject& parent);

}  // namespace content
