#include "game/RegisterGame.h"

#include "adnet/AdSimulation.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ads/AdsOperations.h"
#include "game/audio/AudioOperations.h"
#include "game/dungeon/DungeonOperations.h"
#include "game/level/LevelOperations.h"
#include "game/menu/MenuOperations.h"
#include "game/shop/ShopOperations.h"
#include "game/wheel/WheelOperations.h"
#include "kit/core/KitLayers.h"

void RegisterGame(engine::Engine& engine, const std::string& adsPlan) {
    // The ad networks are simulated here; a bad plan stops the run with its reason
    // (AdsPlanError) before anything else is set up.
    adnet::InstallSimulatedNetworks(adnet::AdsPlan::Parse(adsPlan));
    // The fight's physics layers exist before any scene is built.
    kit::DefineFightLayers(engine.physics().layers());
    engine::Operations& ops = engine.operations();
    RegisterMenuOperations(ops);
    RegisterAudioOperations(ops);
    RegisterShopOperations(ops);
    RegisterAdsOperations(ops);
    RegisterWheelOperations(ops);
    RegisterLevelOperations(ops);
    RegisterDungeonOperations(ops);
}
