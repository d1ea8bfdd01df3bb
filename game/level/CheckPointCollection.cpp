/*
 * Removes its own object once something of the Fighter faction enters its trigger.
 */
#include "game/level/CheckPointCollection.h"

#include "engine/core/GameObject.h"
#include "kit/combat/Faction.h"

void CheckPointCollection::onTriggerEnter(engine::GameObject& other) {
    if (kit::FactionOf(other) == kit::Faction::Fighter) engine::destroy(gameObject());
}
