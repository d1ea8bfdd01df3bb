/*
 * Fills an engine with the game's default settings, physics layers and named operations, in one
 * pass before any scene exists.
 */
#include "game/RegisterGame.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "game/GameSettings.h"
#include "game/ads/AdsOperations.h"
#include "game/audio/AudioOperations.h"
#include "game/dungeon/DungeonOperations.h"
#include "game/level/ItemController.h"
#include "game/level/LevelOperations.h"
#include "game/menu/MenuOperations.h"
#include "game/shop/ShopOperations.h"
#include "game/wheel/WheelOperations.h"
#include "kit/core/KitLayers.h"

void RegisterGame(engine::Engine& engine) {
    // Components read these values when they are built: AdsManager copies its netb.* and neta.*
    // keys in its constructor, so the defaults must be in place by then.
    engine.settings().addDefaults(GameSettingsDefaults());
    // The fight's physics layers exist before any scene is built.
    kit::DefineFightLayers(engine.physics().layers());
    ItemController::DefineLayer(engine.physics().layers());
    // A reference, so each call below adds to the engine's own table.
    engine::Operations& ops = engine.operations();
    RegisterMenuOperations(ops);
    RegisterAudioOperations(ops);
    RegisterShopOperations(ops);
    RegisterAdsOperations(ops);
    RegisterWheelOperations(ops);
    RegisterLevelOperations(ops);
    RegisterDungeonOperations(ops);
}
