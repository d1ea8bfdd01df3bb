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
// plus the sword's):
//
//   kind        health  blow  block  run m/s  swing pace  cooldown s  combo  strong  block%  poise
//   Guard         100    15    30%     3.5       0.80      1.6-2.6      1      0%     20%      1
//   Captain       160    26    40%     3.7       0.85      1.2-2.1      2     10%     30%      1
//   RoyalGuard    220    32    50%     3.9       0.85      1.1-1.9      2     15%     35%      2
//   King          400    45    60%     4.0       0.90      0.9-1.6      3     30%     45%      3
//
// (swing pace 0.8 puts the blow about half a second after the sword starts
// up; poise n: every n-th blow that gets through makes it flinch.)
//
// Duel opponents 0..10 are the eleven fighters' figures (opponent i looks
// like fighter i); their strength grows with the index, 9 and 10 the
// hardest. Their AI starts switched off: the duel's count-down switches it
// on. An opponent's death wins the duel (EnemyController's
// showLevelCompleteWithDelay 1, bound here).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace content {

enum class GuardKind { Guard, Captain, RoyalGuard, King };

struct GuardStats {
    std::string name;
    float maxHealth;
    int defaultDamage, swordDamage;
    int defaultDefenseRate, swordDefenseRate;
    float walkSpeed, runSpeed;
    float attackSpeed;
    float minCooldown, maxCooldown;
    int maxCombo;
    float comboChance, strongAttackChance, blockChance;
    int poise;
    int sword;  // which simple sword it carries
    std::string displayName = {};  // what the player reads (a duel's banner)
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
