/*
 * Copies the game state's camera-lock flag into this camera once per call of the bound operation;
 * it does not watch the flag afterwards.
 */
#include "game/level/FighterCamera.h"

#include "engine/core/Operations.h"
#include "game/state/GameContants.h"

void FighterCamera::SmoothFollowActivated() { lockCamera = GameContants::isGPCameraFixed; }

void FighterCamera::RegisterOperations(engine::Operations& ops) {
    ops.add<&FighterCamera::SmoothFollowActivated>("SmoothFollowActivated");
}
