#pragma once
// The shops' 3D models. Each builder makes a holder "Models" under `parent`
// whose child i is the model of item i, in the shop's order, all hidden (the
// shop shows one at a time). Models stand at the origin, about two units tall,
// in front of the main menu's camera.
namespace engine {
class GameObject;
}

namespace content {

// Eleven fighters, rigged figures (content/models/Figure.h) facing the camera;
// each has a pose animator with the trigger "MenuPlay" and the bool "isMenuPlay".
engine::GameObject& BuildFighterModels(engine::GameObject& parent);
// Five simple swords, four katanas, three shurikens, two shields; each turns on its stand.
engine::GameObject& BuildSimpleSwordModels(engine::GameObject& parent);
engine::GameObject& BuildKatanaModels(engine::GameObject& parent);
engine::GameObject& BuildShurikenModels(engine::GameObject& parent);
engine::GameObject& BuildShieldModels(engine::GameObject& parent);

// One sword's parts built into `into` (the pommel at its origin, the blade along
// +y, about 1.7 units long): simple sword 0..4 and katana 0..3, in shop order.
// A figure carries them scaled down in its holsters and hand.
void BuildSimpleSword(engine::GameObject& into, int index);
void BuildKatana(engine::GameObject& into, int index);

}  // namespace content
