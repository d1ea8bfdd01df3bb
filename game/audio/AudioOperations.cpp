/*
 * Passes the registry on to the sound manager, which adds its own operations.
 */
#include "game/audio/AudioOperations.h"

#include "engine/core/Operations.h"
#include "game/audio/SoundManager.h"

void RegisterAudioOperations(engine::Operations& ops) {
    SoundManager::RegisterOperations(ops);
}
