#pragma once
namespace app {
// Adds `print minimap` and `print camera` to the driver (see WorldQueries.cpp).
void RegisterWorldQueries();
}  // namespace app
