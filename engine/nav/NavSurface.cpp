/*
 * Passes its own object and settings to the engine's navigation.
 */
#include "engine/nav/NavSurface.h"

#include "engine/nav/Navigation.h"

namespace engine {

bool NavSurface::rebuild() { return navigation().build(gameObject(), settings); }

}  // namespace engine
