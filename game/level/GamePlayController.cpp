#include "game/level/GamePlayController.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "game/audio/SoundManager.h"
#include "game/level/HUD.h"
#include "game/state/GameContants.h"

namespace {
using G = GameContants;
constexpr float kCompleteDelay = 1.0f;
}  // namespace

int GamePlayController::RequiredKills() const {
    if (G::currentLevel < 0 || G::currentLevel >= G::Total_Levels) return 0;
    return G::Enemy_Death_Required_Counter[static_cast<size_t>(G::currentLevel)];
}

int GamePlayController::CollectedItems() const {
    return static_cast<int>(std::count(collectItemStatus.begin(), collectItemStatus.end(), true));
}

bool GamePlayController::AnyItemOutstanding() const {
    return std::find(collectItemStatus.begin(), collectItemStatus.end(), false) != collectItemStatus.end();
}

void GamePlayController::StartLevelComplete() {
    if (HUD* hud = mHUDController.get()) hud->showLevelCompleteDialogWithDelay(kCompleteDelay);
}

void GamePlayController::onFirstUpdate() {
    for (engine::GameObject* o : engine::scenes().findWithTag("PlayerUI"))
        if (auto* hud = o->getComponent<HUD>()) {
            mHUDController = *hud;
            break;
        }
    HUD* hud = mHUDController.get();
    if (!hud) {
        engine::log("GamePlayController: no HUD on an object tagged PlayerUI; this level cannot complete");
        return;
    }
    if (!isItemExistInLevel) {
        hud->showDeathCounter(enemyDiedCounter);
    } else {
        collectItemStatus.assign(items.size(), false);
        // Until the first kill the display keeps the text the scene gave it.
        if (engine::GameObject* counter = hud->deathCounter.get()) counter->setActive(false);
    }
}

void GamePlayController::EnemyDied() {
    ++enemyDiedCounter;
    // With items outstanding a kill only counts; the last pick-up completes.
    if (!(isItemExistInLevel && AnyItemOutstanding()) && enemyDiedCounter >= RequiredKills()) StartLevelComplete();
    if (HUD* hud = mHUDController.get()) hud->showDeathCounter(enemyDiedCounter);
}

void GamePlayController::DropItem(engine::GameObject& pEnemy) {
    PlayGameSound(4);
    const std::string& name = pEnemy.name();
    int k = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), k);
    if (ec != std::errc() || end != name.data() + name.size() || k < 0 || k >= static_cast<int>(items.size()) ||
        !items[static_cast<size_t>(k)]) {
        engine::log("GamePlayController.DropItem: the guard " + pEnemy.path() +
                    " is not named after an item of this level (0 to " + std::to_string(items.size()) +
                    " exclusive); nothing dropped");
        return;
    }
    auto& random = engine::random();
    const int a = random.range(2, 4);
    const int b = random.range(2, 4);
    // The guard's position in its own parent, used as a world position.
    const engine::Vec3 at = pEnemy.transform().localPosition();
    items[static_cast<size_t>(k)]->instantiate(gameObject(),
                                               {at.x + static_cast<float>(a), at.y + 0.25f, at.z + static_cast<float>(b)},
                                               engine::Quat::identity());
}

void GamePlayController::PickItem(int itemID) {
    PlayGameSound(3);
    if (itemID < 0 || itemID >= static_cast<int>(collectItemStatus.size())) {
        engine::log("GamePlayController.PickItem: item " + std::to_string(itemID) + " is not one of this level's " +
                    std::to_string(collectItemStatus.size()) + " items; nothing counted");
        return;
    }
    collectItemStatus[static_cast<size_t>(itemID)] = true;
    if (AnyItemOutstanding()) return;
    if (enemyDiedCounter >= RequiredKills()) StartLevelComplete();
}

void GamePlayController::RegisterOperations(engine::Operations& ops) {
    ops.add<&GamePlayController::EnemyDied>("EnemyDied");
    ops.add<&GamePlayController::PickItem>("PickItem");
}
