#pragma once
namespace engine {
class GameObject;
}
namespace content {
// Puts the navigator on the menu root and sets its references (header texts,
// sprites, toast, remove-ads buttons) once every panel exists.
void WireMenuRoot(engine::GameObject& menuRoot);
}
