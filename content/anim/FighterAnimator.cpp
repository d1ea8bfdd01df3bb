/*
 * Builds one state machine over the humanoid clips and hands the same one to every caller. The
 * base layer moves the whole body between standing, moving, single actions and death; a second
 * layer, from the spine up, adds blocking, throwing and handling the sword. Parameters set from
 * outside choose the transitions, and exit times, given as fractions of a clip, hold some back
 * until the clip has played far enough. Several transitions out of one state can hold at once, so
 * the order they are added in matters: narrower conditions come first, the fallback last.
 */
#include "content/anim/FighterAnimator.h"

#include "content/anim/HumanoidClips.h"
#include "engine/anim/HumanoidRig.h"

namespace content::anim {

namespace {

engine::ControllerRef Build() {
    const HumanoidClips& k = HumanoidClipLibrary();
    engine::AnimatorController c;
    c.addFloat("Speed");
    // The starting values suit a figure whose owner sets nothing: it stands on the ground rather
    // than falling, and its attacks and climb play at their normal pace instead of standing still
    // at 0.
    c.addFloat("AttackSpeed", 1);
    c.addFloat("ClimbSpeed", 1);
    c.addBool("IsGrounded", true);
    c.addBool("IsClimbing");
    c.addBool("IsArmed");
    c.addBool("IsBlocking");
    c.addBool("IsDead");
    c.addBool("IsSwinging");
    c.addBool("IsWindingUp");
    c.addBool("IsStrongWindUp");
    c.addBool("IsShurikenThrow");
    c.addBool("isMenuPlay");
    for (const char* t : {"Jump", "Attack", "StrongAttack", "Hit", "BlockHit", "Shuriken", "Draw", "Sheathe", "MenuPlay",
                          "Dodge", "Stagger", "Recoil"})
        c.addTrigger(t);

    auto base = c.addLayer("Base");
    const int idle = base.addState("Idle", k.idle);
    const int idleArmed = base.addState("IdleArmed", k.idleArmed);
    // The numbers are the speeds at which each gait plays unmixed. A speed of 2.75 lies midway
    // between walk at 1.5 and run at 4, so both have a share in it.
    const int move = base.addBlend("Move", "Speed", {{k.walk, 1.5f}, {k.run, 4}, {k.sprint, 7}});
    const int moveArmed = base.addBlend("MoveArmed", "Speed", {{k.walkArmed, 1.5f}, {k.runArmed, 4}, {k.sprintArmed, 7}});
    const int jump = base.addState("Jump", k.jump);
    const int fall = base.addState("Fall", k.fall);
    const int land = base.addState("Land", k.land);
    const int climb = base.addState("Climb", k.climb);
    base.setSpeedParameter(climb, "ClimbSpeed");
    int combo[3];
    for (int i = 0; i < 3; ++i) {
        combo[i] = base.addState("Attack" + std::to_string(i + 1), k.combo[static_cast<size_t>(i)]);
        base.setSpeedParameter(combo[i], "AttackSpeed");
    }
    const int strong = base.addState("StrongAttack", k.strongAttack);
    base.setSpeedParameter(strong, "AttackSpeed");
    const int windUp = base.addState("WindUp", k.windUp);
    const int strongWindUp = base.addState("StrongWindUp", k.strongWindUp);
    const int hit = base.addState("HitReaction", k.hitReaction);
    const int dodge = base.addState("Dodge", k.dodge);
    const int stagger = base.addState("Stagger", k.stagger);
    const int recoil = base.addState("Recoil", k.recoil);
    const int death = base.addState("Death", k.death);
    const int menuPlay = base.addState("MenuPlay", k.menuPlay);
    const int menuIdle = base.addState("MenuIdle", k.menuIdle);

    // From anywhere, in this order of importance.
    base.transitionFromAny(death, 0.12f).whenTrue("IsDead");
    // allowSelf lets a second blow restart a reaction that is still playing. Death and climb go
    // without it because flags that stay up drive them, and they would otherwise be entered again
    // and again.
    base.transitionFromAny(hit, 0.06f).whenTrue("Hit").whenFalse("IsDead").allowSelf();
    base.transitionFromAny(stagger, 0.08f).whenTrue("Stagger").whenFalse("IsDead").allowSelf();
    base.transitionFromAny(recoil, 0.04f).whenTrue("Recoil").whenFalse("IsDead").allowSelf();
    base.transitionFromAny(dodge, 0.05f).whenTrue("Dodge").whenFalse("IsDead").allowSelf();
    base.transitionFromAny(menuPlay, 0.12f).whenTrue("MenuPlay").allowSelf();
    base.transitionFromAny(climb, 0.2f).whenTrue("IsClimbing").whenFalse("IsDead");

    // Standing and moving, bare-handed or armed.
    const int grounded[] = {idle, idleArmed, move, moveArmed};
    for (int from : grounded) {
        // Jump comes before fall, so a figure that leaves the ground as it jumps plays the jump
        // and not the drop.
        base.transition(from, jump, 0.08f).whenTrue("Jump");
        base.transition(from, fall, 0.2f).whenFalse("IsGrounded");
        base.transition(from, combo[0], 0.08f).whenTrue("Attack").whenTrue("IsArmed");
        base.transition(from, strong, 0.1f).whenTrue("StrongAttack").whenTrue("IsArmed");
        base.transition(from, windUp, 0.1f).whenTrue("IsWindingUp").whenTrue("IsArmed");
        base.transition(from, strongWindUp, 0.12f).whenTrue("IsStrongWindUp").whenTrue("IsArmed");
    }
    // No transition crosses both ways at once: a figure that draws its sword as it sets off goes
    // from idle to move, then to moveArmed.
    base.transition(idle, move, 0.2f).whenGreater("Speed", 0.1f);
    base.transition(move, idle, 0.25f).whenLess("Speed", 0.1f);
    base.transition(idleArmed, moveArmed, 0.2f).whenGreater("Speed", 0.1f);
    base.transition(moveArmed, idleArmed, 0.25f).whenLess("Speed", 0.1f);
    base.transition(idle, idleArmed, 0.3f).whenTrue("IsArmed");
    base.transition(idleArmed, idle, 0.3f).whenFalse("IsArmed");
    base.transition(move, moveArmed, 0.3f).whenTrue("IsArmed");
    base.transition(moveArmed, move, 0.3f).whenFalse("IsArmed");

    // Back to standing or moving, whichever fits, when an action is over.
    auto settle = [&](int from, float exit, float fade) {
        base.transition(from, moveArmed, fade).afterExit(exit).whenTrue("IsArmed").whenGreater("Speed", 0.1f);
        base.transition(from, move, fade).afterExit(exit).whenGreater("Speed", 0.1f);
        base.transition(from, idleArmed, fade).afterExit(exit).whenTrue("IsArmed");
        base.transition(from, idle, fade).afterExit(exit);
    };

    // Waiting for half the clip keeps a jump from landing at once while the ground flag is still
    // up from the take-off. A jump played to its end turns into a fall, which lands as soon as the
    // flag is up.
    base.transition(jump, land, 0.08f).afterExit(0.5f).whenTrue("IsGrounded");
    base.transition(jump, fall, 0.2f).afterExit(1);
    base.transition(fall, land, 0.06f).whenTrue("IsGrounded");
    settle(land, 0.6f, 0.2f);
    base.transition(climb, idle, 0.2f).whenFalse("IsClimbing");

    // A guard's wind-up goes into its swing, or back when the swing is called off.
    base.transition(windUp, combo[0], 0.05f).whenTrue("Attack");
    base.transition(strongWindUp, strong, 0.06f).whenTrue("StrongAttack");
    base.transition(windUp, idleArmed, 0.15f).whenFalse("IsWindingUp");
    base.transition(strongWindUp, idleArmed, 0.15f).whenFalse("IsStrongWindUp");

    // The combo chains from each swing's "Chain" on; a block raised once the
    // blade is done cuts the swing's recovery short (the kit allows it then).
    for (int i = 0; i < 3; ++i) {
        const engine::AnimationClip& clip = *k.combo[static_cast<size_t>(i)];
        // The exit time is a fraction, so the event's seconds are divided by the clip's length:
        // 0.195 s of 0.42 s gives about 0.46. The third swing has no such event, and that is what
        // keeps combo[i + 1] within the array.
        if (const engine::AnimationEvent* chain = clip.findEvent(kEventChain)) {
            const float at = chain->time / clip.duration;
            base.transition(combo[i], combo[i + 1], 0.05f).afterExit(at).whenTrue("Attack");
            base.transition(combo[i], strong, 0.08f).afterExit(at).whenTrue("StrongAttack");
        }
        base.transition(combo[i], idleArmed, 0.1f).whenTrue("IsBlocking");
        settle(combo[i], 0.9f, 0.15f);
    }
    base.transition(strong, idleArmed, 0.1f).whenTrue("IsBlocking");
    settle(strong, 0.9f, 0.2f);
    settle(hit, 0.9f, 0.2f);
    settle(dodge, 0.9f, 0.12f);
    settle(stagger, 0.95f, 0.2f);
    settle(recoil, 0.9f, 0.1f);

    // Tried first while the shop's flag is up; otherwise the next line takes the figure straight
    // back to idle.
    base.transition(menuPlay, menuIdle, 0.3f).afterExit(0.97f).whenTrue("isMenuPlay");
    base.transition(menuPlay, idle, 0.3f).afterExit(0.97f);
    base.transition(menuIdle, idle, 0.3f).whenFalse("isMenuPlay");

    auto upper = c.addLayer("UpperBody", 1, {engine::rig::Spine});
    const int none = upper.addEmptyState("None");
    const int block = upper.addState("Block", k.block);
    const int blockHit = upper.addState("BlockHit", k.blockHit);
    const int toss = upper.addState("ShurikenThrow", k.shurikenThrow);
    const int draw = upper.addState("Draw", k.draw);
    const int sheathe = upper.addState("Sheathe", k.sheathe);
    upper.transitionFromAny(none, 0.15f).whenTrue("IsDead");
    upper.transitionFromAny(toss, 0.1f).whenTrue("Shuriken").whenFalse("IsDead");
    upper.transitionFromAny(draw, 0.1f).whenTrue("Draw").whenFalse("IsDead");
    upper.transitionFromAny(sheathe, 0.1f).whenTrue("Sheathe").whenFalse("IsDead");
    upper.transitionFromAny(blockHit, 0.04f).whenTrue("BlockHit").whenTrue("IsBlocking").allowSelf();
    upper.transition(none, block, 0.12f).whenTrue("IsBlocking").whenFalse("IsDead");
    upper.transition(block, none, 0.18f).whenFalse("IsBlocking");
    // The recoil ends in the very pose the block starts from, so it plays out in full and joins
    // the block without a jump. If the block was lowered meanwhile, the next line clears the
    // layer.
    upper.transition(blockHit, block, 0.1f).afterExit(1).whenTrue("IsBlocking");
    upper.transition(blockHit, none, 0.18f).afterExit(1);
    for (int s : {toss, draw, sheathe}) upper.transition(s, none, 0.2f).afterExit(0.95f);
    // A swing takes the arms back from a draw still settling.
    for (int s : {draw, sheathe}) upper.transition(s, none, 0.06f).whenTrue("IsSwinging");
    return c.build();
}

}  // namespace

const engine::ControllerRef& FighterAnimatorController() {
    // Made on the first call, which also makes the clip library if nothing has asked for it yet.
    static const engine::ControllerRef controller = Build();
    return controller;
}

}  // namespace content::anim
