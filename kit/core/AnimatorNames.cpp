/*
 * Recognises swing states by name and resolves a figure's parameter names to ids in one pass.
 */
#include "kit/core/AnimatorNames.h"

namespace kit::anim {

bool IsAttackState(std::string_view s) {
    // The view makes each test compare text, not pointers.
    return s == StateAttack1 || s == StateAttack2 || s == StateAttack3 || s == StateStrongAttack;
}

AnimatorIds AnimatorIds::FoundOn(const engine::AnimatorParameters& a) {
    AnimatorIds ids;
    // A parameter added to AnimatorIds must join this list, or FoundOn leaves it unresolved, going
    // by its name.
    for (engine::ParameterId* id : {&ids.Speed, &ids.AttackSpeed, &ids.ClimbSpeed, &ids.IsGrounded, &ids.IsClimbing,
                                    &ids.IsArmed, &ids.IsBlocking, &ids.IsDead, &ids.IsSwinging, &ids.IsWindingUp,
                                    &ids.IsStrongWindUp, &ids.Jump, &ids.Attack, &ids.StrongAttack, &ids.Hit,
                                    &ids.BlockHit, &ids.Draw, &ids.Sheathe, &ids.Dodge, &ids.Stagger, &ids.Recoil})
        *id = a.findParameter(id->name);
    return ids;
}

}  // namespace kit::anim
