#include "content/fighters/GuardTemplates.h"

#include <algorithm>

#include "content/fighters/FightBars.h"
#include "content/fighters/WeaponModels.h"
#include "content/models/Figure.h"
#include "engine/ui/WorldBar.h"
#include "engine/ui/MinimapMarker.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CharacterMover.h"
#include "game/level/EnemyController.h"
#include "game/level/GamePlayController.h"
#include "game/level/GuardAIController.h"
#include "kit/character/HealthBar.h"
#include "kit/core/KitLayers.h"
#include "kit/combat/MeleeManager.h"
#include "kit/combat/MeleeWeapon.h"

namespace content {

using engine::GameObject;

namespace {

using Unblockable = kit::MeleeManager::Unblockable;

const GuardStats kGuards[] = {
    {"Guard", 100, 6, 9, 10, 20, 1.4f, 3.5f, 0.80f, 0.9f, 1.6f, 1, 0.0f, 0.00f, 0.25f, 1, 0, 0.34f, 0.7f, 1.1f,
     Unblockable::None},
    // Captain: health 250 (was 160: the shops' best sword felled it before its first blow came); poise 2 (was 1:
    // it swings on through the first blow it takes, so it asks for a dodge or a parry); a cleave, which goes
    // through a block, one swing in three (was one in ten), so a fight with captains has blows to dodge; block 35%
    // (was 30%): a blocked swing is answered with a counter, one more blow to read.
    {"Captain", 250, 10, 16, 15, 25, 1.5f, 3.7f, 0.85f, 0.8f, 1.4f, 2, 0.4f, 0.30f, 0.35f, 2, 1, 0.34f, 0.7f, 1.0f,
     Unblockable::Strong},
    // Royal guard: health 260 (was 220: above the captain's), its sword 15 (was 20, a blow of 27): level 9's six
    // at once cost the bot on Hard a try with no kill.
    {"RoyalGuard", 260, 12, 15, 20, 30, 1.5f, 3.9f, 0.85f, 0.7f, 1.3f, 2, 0.5f, 0.15f, 0.35f, 2, 3, 0.34f, 0.7f, 0.9f,
     Unblockable::Strong},
    // King: health 600 (was 400): the last fight outlasts level 9's.
    {"King", 600, 15, 30, 25, 35, 1.5f, 4.0f, 0.90f, 0.6f, 1.1f, 3, 0.6f, 0.30f, 0.40f, 3, 2, 0.34f, 0.8f, 0.8f,
     Unblockable::All},
};

FigureLook LookOf(GuardKind kind) {
    switch (kind) {
        case GuardKind::Guard: return GuardLook();
        case GuardKind::Captain: return CaptainLook();
        case GuardKind::RoyalGuard: return RoyalGuardLook();
        case GuardKind::King: return KingLook();
    }
    // Reached only by a value outside the four kinds; it also gives every path a return.
    return GuardLook();
}

// The bar over its head (kit::HealthBar: the rules say when it shows).
GameObject& BuildHealthBar(GameObject& root) {
    GameObject& bar = root.createChild("HealthBar");
    auto& health = bar.addComponent<kit::HealthBar>();
    health.place = engine::WorldBar::Place::World;
    health.color = kHealthBarColor;
    return bar;
}

GuardAIController& BuildGuard(GameObject& root, const FigureLook& look, const GuardStats& s) {
    root.setTag("Enemy");
    auto& mover = root.addComponent<engine::CharacterMover>();
    mover.layer = kit::LayerIndex(kit::layer::Enemy);
    auto& nav = root.addComponent<engine::NavAgent>();
    nav.params.maxSpeed = s.runSpeed;
    GameObject& figure = BuildFigure(root, look);

    auto& melee = root.addComponent<kit::MeleeManager>();
    melee.defaultDamage.damageValue = s.defaultDamage;
    melee.defaultDefenseRate = s.defaultDefenseRate;
    melee.unblockable = s.unblockable;
    GameObject& sword = fighters::BuildGuardSword(*figure.findDescendant(engine::rig::RightHandSocket), s.sword,
                                                  s.swordDamage, s.swordDefenseRate);
    melee.SetRightWeapon(sword.getComponent<kit::MeleeWeapon>());

    auto& ai = root.addComponent<GuardAIController>();
    BuildHealthBar(root);
    ai.maxHealth = s.maxHealth;
    ai.height = 1.8f * look.body.height;
    ai.walkSpeed = s.walkSpeed;
    ai.runSpeed = s.runSpeed;
    ai.attackSpeed = s.attackSpeed;
    ai.minAttackCooldown = s.minCooldown;
    ai.maxAttackCooldown = s.maxCooldown;
    ai.maxCombo = s.maxCombo;
    ai.comboChance = s.comboChance;
    ai.strongAttackChance = s.strongAttackChance;
    ai.blockChance = s.blockChance;
    ai.blockSeconds = s.blockSeconds;
    ai.poise = s.poise;
    ai.telegraphSeconds = s.telegraphSeconds;
    ai.parriedStaggerSeconds = s.parriedStaggerSeconds;
    // Guards fight on; their stamina is there so a swing costs what a fighter's does.
    ai.maxStamina = 200;
    ai.staminaRecovery = 40;
    return ai;
}

}  // namespace

const GuardStats& StatsOf(GuardKind kind) { return kGuards[static_cast<int>(kind)]; }

GuardStats DuelOpponentStats(int i) {
    i = std::clamp(i, 0, 10);
    const float f = static_cast<float>(i);
    GuardStats s;
    s.name = "Opponent" + std::to_string(i);
    // The four fighters the shop names keep their names; the others are the dungeon's own.
    static const char* const kNames[11] = {"DiMaggio", "Brannoc", "Osric",  "Halvard", "Fajita", "Corvin",
                                           "Tamsin",   "Ziggy",   "Fiji",   "Magnar",  "Ulfric"};
    s.displayName = kNames[i];
    s.maxHealth = 150 + 35 * f;
    s.defaultDamage = 8 + i;
    s.swordDamage = 14 + 2 * i;
    s.defaultDefenseRate = 10 + 2 * i;
    s.swordDefenseRate = 20 + 2 * i;
    s.walkSpeed = 1.5f;
    s.runSpeed = 3.6f + 0.05f * f;
    s.attackSpeed = 0.8f + 0.015f * f;
    s.minCooldown = 1.0f - 0.04f * f;
    s.maxCooldown = 1.7f - 0.07f * f;
    s.maxCombo = 1 + i / 4;
    s.comboChance = 0.1f + 0.05f * f;
    s.strongAttackChance = 0.03f * f;
    s.blockChance = 0.2f + 0.03f * f;
    s.poise = 1 + i / 4;
    s.sword = i % 5;
    s.parriedStaggerSeconds = 1.1f - 0.03f * f;
    // The strongest opponents' cleaves go through a held block.
    s.unblockable = i >= 6 ? Unblockable::Strong : Unblockable::None;
    return s;
}

engine::TemplateRef MakeGuardTemplate(GuardKind kind) {
    const GuardStats& s = StatsOf(kind);
    // Holding the stats by reference works because they live in the static table, which outlasts
    // this call.
    return engine::MakeTemplate(s.name, [kind, &s](GameObject& root) {
        GuardAIController& ai = BuildGuard(root, LookOf(kind), s);
        // On the minimap while it stands; a fallen guard leaves it.
        auto& mark = root.addComponent<engine::MinimapMarker>(engine::MapKind::Guard);
        engine::Ref<engine::Component> markRef = engine::refOf<engine::Component>(mark);
        // The marker is looked up again at death through its reference, so nothing happens if it
        // has gone by then.
        ai.onDeadCode.push_back([markRef](GameObject&) {
            if (auto m = markRef.lock()) m->setEnabled(false);
        });
    });
}

engine::TemplateRef MakeDuelOpponentTemplate(int opponentIndex) {
    const GuardStats s = DuelOpponentStats(opponentIndex);
    const int look = std::clamp(opponentIndex, 0, 10);
    return engine::MakeTemplate(s.name, [s, look](GameObject& root) {
        GuardAIController& ai = BuildGuard(root, FighterLook(look), s);
        // A duel opponent has sought the fight: it knows where the fighter is.
        ai.sightRange = 40;
        ai.sightAngle = 180;
        ai.setEnabled(false);
        auto& hooks = root.addComponent<EnemyController>();
        // Its bar waits for the duel's count-down to show it.
        GameObject& bar = *root.findChild("HealthBar");
        bar.setActive(false);
        hooks.mHealthBarStatus = bar;
        ai.onDead.push_back({root.ref(), EnemyController::kClassName, "showLevelCompleteWithDelay", 1.0f});
    });
}

// Call it once per guard: each call appends, so a second one would make a single death call
// EnemyDied twice. An object without an AI is left as it is.
void BindGuardToObjectives(GameObject& guard, GameObject& objectives, bool carriesItem) {
    auto* ai = guard.getComponent<kit::AIController>();
    if (!ai) return;
    ai->onDead.push_back({objectives.ref(), GamePlayController::kClassName, "EnemyDied", {}});
    if (!carriesItem) return;
    engine::Ref<GameObject> level = objectives.ref();
    // The drop is registered after the EnemyDied event but on a separate list, and it is skipped
    // if the objectives object or its controller no longer exists when the guard dies.
    ai->onDeadCode.push_back([level](GameObject& dead) {
        if (auto o = level.lock())
            if (auto* goals = o->getComponent<GamePlayController>()) goals->DropItem(dead);
    });
}

}  // namespace content
