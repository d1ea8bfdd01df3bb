/*
 * Finds the running engine's session through its game services.
 */
#include "game/state/PlaySession.h"

#include "engine/runtime/Engine.h"

PlaySession& session() { return engine::gameServices().get<PlaySession>(); }
