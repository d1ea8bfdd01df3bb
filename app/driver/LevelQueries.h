#pragma once
namespace app {
// Adds `print level.kills`, `level.required`, `level.items`, `level.time`,
// `level.dialog` and `level.result` to the driver (see LevelQueries.cpp).
void RegisterLevelQueries();
}  // namespace app
