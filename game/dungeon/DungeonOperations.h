#pragma once
namespace engine {
class Operations;
}
// The dungeon's operations that buttons and the driver call by name.
void RegisterDungeonOperations(engine::Operations& ops);
