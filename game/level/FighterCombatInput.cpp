/*
 * Runs the fighter's combat input for a frame and adds a timed throw to the kit's attacks. A throw
 * has two stages: ThrowShuriken checks the conditions and restarts the counter, then a routine
 * waits and makes the blade. The counter advances only inside ThrowShuriken, so frames in which
 * InputHandle skips that call do not count towards the cooldown.
 */
#include "game/level/FighterCombatInput.h"

#include "engine/runtime/Engine.h"
#include "game/state/PlaySession.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/combat/MeleeManager.h"
#include "kit/combat/MeleeWeapon.h"
#include "game/level/FighterMeleeWeapon.h"
#include "game/state/GameContants.h"

bool FighterCombatInput::InputAllowed() const {
    return kit::MeleeCombatInput::InputAllowed() &&
           session().currentGameState == static_cast<int>(GameContants::GameStates::GamePlay);
}

void FighterCombatInput::InputHandle() {
    if (!cc_) return;
    if (MeleeAttackConditions() && !ItemInputLocked()) {
        WeakAttackInput();
        StrongAttackInput();
        BlockingInput();
        ThrowShuriken();
        DodgeInput();
        RunKept();
    } else {
        DropCombatInput();
        isShurikenThrow = false;
    }
    if (!isAttacking && !IsDodging()) {
        BaseInputHandle();
        UpdateMeleeAnimations();
    }
}

void FighterCombatInput::ThrowShuriken() {
    engine::AnimatorParameters* animator = cc_ ? cc_->animator() : nullptr;
    kit::MeleeManager* manager = melee();
    if (!animator || !manager) return;
    if (shurikenTimeDelay >= kThrowCooldown) {
        kit::MeleeWeapon* right = manager->CurrentRightWeapon();
        auto* held = dynamic_cast<FighterMeleeWeapon*>(right);
        // An empty right hand counts as sheathed. A FighterMeleeWeapon is judged by its own
        // isEquipedWeapon flag, any other weapon by the kit's equipped().
        const bool sheathed = !right || (held ? !held->isEquipedWeapon : !right->equipped());
        if (shurikenInput.GetButtonDown() && StaminaCondition(manager->weakAttackStaminaCost) && sheathed) {
            shurikenTimeDelay = 0;
            isShurikenThrow = true;
            animator->setTrigger("Shuriken");
            animator->setBool("IsShurikenThrow", isShurikenThrow);
            startRoutine(ThrowShurikenToEnemy());
        }
    }
    // Tested before this frame's time is added, so the counter may stand just above 100 until the
    // next call.
    if (shurikenTimeDelay > kCounterWrap) shurikenTimeDelay = 0;
    shurikenTimeDelay += engine::time().deltaTime();
}

engine::Routine FighterCombatInput::ThrowShurikenToEnemy() {
    co_await engine::WaitSeconds{kThrowingDelay};
    // Resolved after the wait, because the start object may have gone in that half second; the
    // throw then ends with a log line and blades_ unchanged.
    engine::GameObject* start = shurikenStartPosition.get();
    engine::Scene* scene = gameObject().scene();
    if (!shuriken || !start || !scene) {
        engine::log("FighterCombatInput: " + gameObject().path() + " has no shuriken to throw");
        co_return;
    }
    shuriken->instantiate(*scene, start->transform().worldPosition(), gameObject().transform().worldRotation());
    ++blades_;
}
