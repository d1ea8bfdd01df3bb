/*
 * Removes the check point's object once something tagged Player enters its trigger.
 */
#include "game/level/CheckPointCollection.h"

#include "engine/core/GameObject.h"

void CheckPointCollection::onTriggerEnter(engine::GameObject& other) {
    if (other.tag() == "Player") engine::destroy(gameObject());
}
