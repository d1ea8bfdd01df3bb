/*
 * Replaces the spawn markers directly under one object with live guards when that object is
 * created. It gathers the markers first, then makes each guard from the template for its kind,
 * hands over the name, patrol and item id, binds the guard to the GamePlayController found above,
 * and destroys the marker. Templates last for one call, so each kind in use is built once, however
 * many guards share it.
 */
#include "content/gameplay/GuardSpawner.h"

#include <array>
#include <vector>

#include "content/fighters/GuardTemplates.h"
#include "content/gameplay/GuardSpawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/runtime/Engine.h"
#include "game/level/EnemyController.h"
#include "game/level/GamePlayController.h"
#include "kit/ai/AIController.h"

namespace content {

namespace {

// The two enums are matched by name, so their orders may differ. The return after the switch
// covers a value that is no enumerator.
GuardKind KindOf(GuardSpawn::Kind kind) {
    switch (kind) {
        case GuardSpawn::Kind::Guard: return GuardKind::Guard;
        case GuardSpawn::Kind::Captain: return GuardKind::Captain;
        case GuardSpawn::Kind::RoyalGuard: return GuardKind::RoyalGuard;
        case GuardSpawn::Kind::King: return GuardKind::King;
    }
    return GuardKind::Guard;
}

}  // namespace

void GuardSpawner::onCreate() {
    engine::GameObject& guards = gameObject();
    auto* objectives = guards.getComponentInParent<GamePlayController>();
    if (!objectives)
        engine::log("GuardSpawner: " + guards.path() + " is not under a level's GamePlayController; its guards count for nothing");
    // Indexed by the GuardKind's number, so those values must stay within 0 to 3; a fifth kind
    // needs a larger array.
    std::array<engine::TemplateRef, 4> templates;
    // The markers first: the guards made join the same children.
    std::vector<engine::GameObject*> markers;
    for (auto& child : guards.children())
        if (!child->isDestroyed() && child->getComponent<GuardSpawn>()) markers.push_back(child.get());
    for (engine::GameObject* marker : markers) {
        const GuardSpawn& spawn = *marker->getComponent<GuardSpawn>();
        engine::TemplateRef& made = templates[static_cast<size_t>(KindOf(spawn.kind))];
        if (!made) made = MakeGuardTemplate(KindOf(spawn.kind));
        engine::GameObject& guard = made->instantiate(guards, marker->transform().worldPosition(),
                                                      marker->transform().worldRotation());
        guard.setName(marker->name());
        if (auto* ai = guard.getComponent<kit::AIController>()) ai->patrolPoints = spawn.patrol;
        if (spawn.carriesItem()) {
            // A guard whose template already has an EnemyController keeps it, and only its item id
            // is set.
            auto* hooks = guard.getComponent<EnemyController>();
            (hooks ? *hooks : guard.addComponent<EnemyController>()).itemId = spawn.itemId;
        }
        if (objectives) BindGuardToObjectives(guard, objectives->gameObject(), spawn.carriesItem());
        engine::destroy(*marker);
        ++made_;
    }
}

}  // namespace content
