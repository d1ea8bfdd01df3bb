#pragma once
// Which side a character fights on: the fighter's (the player's) or the
// guards' (every guard and duel opponent). A blow hurts only the other side,
// the swing's aim looks only at the other side, and the level's pick-ups and
// check points answer only the fighter. The content sets it as it makes a
// character; the objects' tags stay for what looks objects up by tag (lock-on,
// the guards' target, a thrown blade).
#include <optional>

namespace engine {
class GameObject;
}

namespace kit {

enum class Faction { Fighter, Guard };

// The side of what can be hurt on `object` itself (a character, Damageable.h);
// none when it carries nothing of the kind.
std::optional<Faction> FactionOf(const engine::GameObject& object);

}  // namespace kit
