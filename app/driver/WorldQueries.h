#pragma once
namespace app {
// Adds `print minimap`, `print camera` and `print bars` to the driver (see WorldQueries.cpp).
void RegisterWorldQueries();
}  // namespace app
