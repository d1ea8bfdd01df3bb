#include "game/level/ItemController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/AnimatorParameters.h"
#include "game/level/GamePlayController.h"

void ItemController::onCollisionEnter(engine::GameObject& other) {
    engine::log(other.tag() + ":" + other.name());
    if (other.tag() != "Player" || isItemCollected) return;
    if (engine::GameObject* shown = gameObject().childOrNull(0)) shown->setActive(true);
    isItemCollected = true;
    if (auto* objectives = gameObject().getComponentInParent<GamePlayController>()) objectives->PickItem(itemID);
    // The pick-up animation: its animator cross-fades to the clip "Activate".
    if (auto* animation = gameObject().getComponent<engine::AnimatorParameters>()) animation->setTrigger("Activate");
    startRoutine(RemoveAfterPickUp());
}

engine::Routine ItemController::RemoveAfterPickUp() {
    co_await engine::WaitSeconds{kRemoveAfterSeconds};
    engine::destroy(gameObject());
}
