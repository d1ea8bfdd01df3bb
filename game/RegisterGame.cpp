#include "game/RegisterGame.h"

#include "engine/core/Engine.h"
#include "game/ads/AdsOperations.h"
#include "game/audio/AudioOperations.h"
#include "game/menu/MenuOperations.h"
#include "game/shop/ShopOperations.h"
#include "game/wheel/WheelOperations.h"

void RegisterGame(engine::Engine& engine, const std::string& adsPlan) {
    (void)adsPlan;  // read by the simulated ad networks
    engine::Operations& ops = engine.operations();
    RegisterMenuOperations(ops);
    RegisterAudioOperations(ops);
    RegisterShopOperations(ops);
    RegisterAdsOperations(ops);
    RegisterWheelOperations(ops);
}
