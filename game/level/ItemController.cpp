/*
 * Limits an item to collisions with the fighter, then handles the pick-up: the first touch marks
 * it collected, reports its id to the objectives and starts a routine that destroys it later.
 */
#include "game/level/ItemController.h"

#include "engine/core/GameObject.h"
#include "engine/core/AnimatorParameters.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/runtime/Engine.h"
#include "game/level/GamePlayController.h"
#include "kit/combat/Faction.h"
#include "kit/core/KitLayers.h"

void ItemController::DefineLayer(engine::CollisionLayers& layers) {
    const int item = layers.define(kLayer);
    const int player = layers.define(kit::layer::Player);
    // Visits every layer but writes only pairs that differ from the wanted state: on for the
    // player layer, off for the rest, the item's own layer included.
    for (int l = 0; l < engine::CollisionLayers::kCount; ++l)
        if (layers.collides(item, l) != (l == player)) layers.setCollides(item, l, l == player);
}

void ItemController::onCollisionEnter(engine::GameObject& other) {
    engine::log(other.tag() + ":" + other.name());
    if (kit::FactionOf(other) != kit::Faction::Fighter || isItemCollected) return;
    if (engine::GameObject* shown = gameObject().childOrNull(0)) shown->setActive(true);
    // Set at the first touch because the item stays in the scene until its removal, and a second
    // touch would count it again.
    isItemCollected = true;
    if (GamePlayController* objectives = mObjectives.get()) objectives->PickItem(itemID);
    else engine::log("ItemController: " + gameObject().path() + " was dropped by no objectives; its pick-up counts nothing");
    // The pick-up animation: its animator cross-fades to the clip "Activate".
    if (auto* animation = gameObject().getComponent<engine::AnimatorParameters>()) animation->setTrigger("Activate");
    startRoutine(RemoveAfterPickUp());
}

engine::Routine ItemController::RemoveAfterPickUp() {
    co_await engine::WaitSeconds{kRemoveAfterSeconds};
    engine::destroy(gameObject());
}
