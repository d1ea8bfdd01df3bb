/*
 * Runs the wait as a routine, so the first update returns at once and the destruction follows
 * `delay` seconds later.
 */
#include "game/level/DestroyMyObject.h"

#include "engine/core/GameObject.h"

void DestroyMyObject::onFirstUpdate() { startRoutine(RemoveLater()); }

engine::Routine DestroyMyObject::RemoveLater() {
    co_await engine::WaitSeconds{delay};
    engine::destroy(gameObject());
}
