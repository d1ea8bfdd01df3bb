#pragma once
namespace app {
// Adds `print dungeon.order`, `dungeon.status`, `dungeon.position`,
// `dungeon.opponent` and `dungeon.time` to the driver (see DungeonQueries.cpp).
void RegisterDungeonQueries();
}  // namespace app
