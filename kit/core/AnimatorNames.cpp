/*
 * Compares state names by their characters, so case matters.
 */
#include "kit/core/AnimatorNames.h"

namespace kit::anim {

bool IsAttackState(std::string_view s) {
    return s == StateAttack1 || s == StateAttack2 || s == StateAttack3 || s == StateStrongAttack;
}

}  // namespace kit::anim
