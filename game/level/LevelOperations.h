#pragma once
// Registers the operations of a level's pieces (HUD, timer, cut scenes,
// objectives, duel opponent) that buttons, animation events, the fighter kit's
// events and the driver call by name.
namespace engine {
class Operations;
}

void RegisterLevelOperations(engine::Operations& ops);
