#include "game/state/PlaySession.h"

#include "engine/core/Engine.h"

PlaySession& session() { return engine::gameServices().get<PlaySession>(); }
