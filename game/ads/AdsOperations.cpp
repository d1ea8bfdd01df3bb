/*
 * Hands the registration on to AdsManager, which lists its own operations.
 */
#include "game/ads/AdsOperations.h"

#include "engine/core/Operations.h"
#include "game/ads/AdsManager.h"

void RegisterAdsOperations(engine::Operations& ops) { AdsManager::RegisterOperations(ops); }
