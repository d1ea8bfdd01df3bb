/*
 * Copies the session's camera-lock choice into the kit's camera when called, and registers that
 * call by name.
 */
#include "game/level/FighterCamera.h"

#include "engine/core/Operations.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"

void FighterCamera::SmoothFollowActivated() { lockCamera = session().isGPCameraFixed; }

void FighterCamera::RegisterOperations(engine::Operations& ops) {
    ops.add<&FighterCamera::SmoothFollowActivated>("SmoothFollowActivated");
}
