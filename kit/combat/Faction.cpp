/*
 * Reads an object's side off the Damageable on that very object; parents are not searched.
 */
#include "kit/combat/Faction.h"

#include "engine/core/GameObject.h"
#include "kit/combat/Damageable.h"

namespace kit {

std::optional<Faction> FactionOf(const engine::GameObject& object) {
    if (const Damageable* d = object.getComponent<Damageable>()) return d->faction;
    return std::nullopt;
}

}  // namespace kit
