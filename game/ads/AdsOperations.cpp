#include "game/ads/AdsOperations.h"

#include "engine/core/Operations.h"

void RegisterAdsOperations(engine::Operations& ops) {
    (void)ops;
}
