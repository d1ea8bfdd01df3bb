/*
 * Gives the level files' word for each Kind; a value outside the enum comes back as "guard".
 */
#include "content/gameplay/GuardSpawn.h"

namespace content {

std::string_view GuardSpawn::KindName(Kind kind) {
    switch (kind) {
        case Kind::Guard: return "guard";
        case Kind::Captain: return "captain";
        case Kind::RoyalGuard: return "royalguard";
        case Kind::King: return "king";
    }
    return "guard";
}

}  // namespace content
