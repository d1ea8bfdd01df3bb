#include "game/audio/AudioOperations.h"

#include "engine/core/Operations.h"

void RegisterAudioOperations(engine::Operations& ops) {
    (void)ops;
}
