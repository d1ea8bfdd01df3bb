#pragma once
// The castle's guards and the dungeon's duel opponents, one builder each.
// Every one is a figure with the kit's guard AI (GuardAIController: the
// difficulty scales a story-level guard's health), a character mover on the
// "Enemy" layer, a navigation agent, a melee manager and its own sword in the
// right hand, tagged "Enemy" (what lock-on and a thrown blade look for), and
// its health bar over its head (child "HealthBar", kit::HealthBar; a duel
// opponent's is hidden until the count-down shows it, mHealthBarStatus).
//
// Kinds of guard, weakest first (health before the difficulty; a blow is the
// default damage plus the sword's; the block rate is the default defence rate
// plus the sword's). The fight's numbers of each kind are all here, in
// GuardStats (GuardTemplates.cpp has the table):
//
//   kind        health  blow  block  run m/s  swing pace  cue s  cooldown s  combo  strong  block%  poise  parried s  unblockable
//   Guard         100    15    30%     3.5       0.80      0.34   0.9-1.6      1      0%     25%      1      1.1       none
//   Captain       250    26    40%     3.7       0.85      0.34   0.8-1.4      2     30%     35%      2      1.0       strong
//   RoyalGuard    260    27    50%     3.9       0.85      0.34   0.7-1.3      2     15%     35%      2      0.9       strong
//   King          600    45    60%     4.0       0.90      0.34   0.6-1.1      3     30%     40%      3      0.8       all
//
// On Medium and Hard the game presses harder than these (game/level/
// GuardPressure.h: the health multiplier, quicker turns, more guards at once,
// more blocks).
//
// (swing pace 0.8: the swing plays at 0.8 of the fighter's speed; cue: the
// wind-up held from the cue, so its blade can hurt 26 frames or more after
// the cue; cooldown: between its turns with the attack token; block%: the
// chance it meets each swing of the fighter close in front with its guard up
// for blockSeconds; poise n: every n-th blow that gets through makes it
// flinch; parried: how long it reels when the fighter parries it;
// unblockable: which of its blows go through a held block, to be parried or
// dodged.)
//
// Duel opponents 0..10 are the eleven fighters' figures (opponent i looks
// like fighter i); their strength grows with the index, 9 and 10 the
// hardest. Their AI starts switched off: the duel's count-down switches it
// on. An opponent's death wins the duel (EnemyController's
// showLevelCompleteWithDelay 1, bound here).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "kit/combat/MeleeManager.h"

namespace content {

enum class GuardKind { Guard, Captain, RoyalGuard, King };

struct GuardStats {
    std::string name;
    float maxHealth;
    int defaultDamage, swordDamage;
    int defaultDefenseRate, swordDefenseRate;
    float walkSpeed, runSpeed;                // metres per second
    float attackSpeed;                        // of the fighter's swing pace
    float minCooldown, maxCooldown;           // seconds between its turns
    int maxCombo;
    float comboChance, strongAttackChance, blockChance;
    int poise;
    int sword;  // which simple sword it carries
    float telegraphSeconds = 0.34f;           // the cue to the swing: the wind-up held
    float blockSeconds = 0.7f;                // its guard up against one swing
    float parriedStaggerSeconds = 1.0f;       // reeling from a parry
    kit::MeleeManager::Unblockable unblockable = kit::MeleeManager::Unblockable::None;
    std::string displayName = {};             // what the player reads (a duel's banner)
};

const GuardStats& StatsOf(GuardKind kind);
GuardStats DuelOpponentStats(int opponentIndex);

// Instances are named "<kind>(Clone)"; give an item carrier the item id as its name.
engine::TemplateRef MakeGuardTemplate(GuardKind kind);
engine::TemplateRef MakeDuelOpponentTemplate(int opponentIndex);

// A level's guard counts for its objectives: its death calls EnemyDied on the
// GamePlayController of `objectives`, and a carrier's drops its item there too.
void BindGuardToObjectives(engine::GameObject& guard, engine::GameObject& objectives, bool carriesItem);

}  // namespace content
