/*
 * Sets up a duel along two paths that meet in StartFight: the first update places the fighter and
 * makes the opponent, while a routine writes the count-down and then sets the fight going.
 * currentEnemy links the two, so the opponent has to exist before the count runs out. Scene
 * objects are looked up when they are needed and skipped when absent, so a missing one does not
 * stop the count-down.
 */
#include "game/dungeon/DungeonLoader.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/audio/SoundManager.h"
#include "game/level/EnemyController.h"
#include "game/level/HUD.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"
#include "kit/ai/AIController.h"
#include "kit/character/HealthBar.h"

namespace {

using G = GameContants;
constexpr Sound kCountDownSound = Sound::GameReady;
// 180 divided by pi: atan2 gives radians, while the rotation is built from degrees.
constexpr float kRadiansToDegrees = 57.2957795f;

// A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

// A missing spot is logged here, so callers only have to test for null.
engine::GameObject* DungeonLoader::Spot(int index) const {
    engine::GameObject* spots = playerAndEnemyPositionForEachDungeon.get();
    engine::GameObject* spot = spots ? spots->childOrNull(static_cast<size_t>(index)) : nullptr;
    if (!spot) engine::log("DungeonLoader: the arena has no spot " + std::to_string(index));
    return spot;
}

void DungeonLoader::onFirstUpdate() {
    if (!session().isDungeonModeActivated) return;
    PlaceFighter();
    CreateOpponent();
}

void DungeonLoader::PlaceFighter() {
    engine::GameObject* fighter = currentPlayer.get();
    engine::GameObject* spot = Spot(kFighterSpot);
    if (!fighter || !spot) {
        // Spot has already logged its own failure, so only a missing fighter is reported here.
        if (!fighter) engine::log("DungeonLoader: no fighter was handed over to place");
        return;
    }
    // Local values are copied unchanged, so fighter and spot line up in the world when their
    // parents share one frame.
    fighter->transform().setLocalPosition(spot->transform().localPosition());
    fighter->transform().setLocalEulerAngles(spot->transform().localEulerAngles());
    const engine::Vec3 at = fighter->transform().localPosition();
    engine::log(Number(at.x) + ":x:y:" + Number(at.y) + ":z:" + Number(at.z));
}

void DungeonLoader::CreateOpponent() {
    int index = session().currentOpponentOrder;
    // An empty template slot counts as no opponent, just like an index out of range. Slot 0 may be
    // empty too, which is why the template is tested again below.
    if (index < 0 || index >= kOpponents || !enemiesArray[static_cast<size_t>(index)]) {
        engine::log("DungeonLoader: there is no opponent " + std::to_string(index) + "; opponent 0 fights");
        index = 0;
    }
    const engine::TemplateRef& opponent = enemiesArray[static_cast<size_t>(index)];
    engine::GameObject* spot = Spot(kOpponentSpot);
    engine::Scene* scene = gameObject().scene();
    if (!opponent || !spot || !scene) return;
    engine::SceneRef<HUD> hud = mHUD;
    // The template gets the HUD before the opponent is made from it. The reference is captured by
    // value, so the callback does not depend on this loader or its locals.
    opponent->configure<EnemyController>([hud](EnemyController& e) { e.mHUD = hud; });

    // The spot's angles give way to the one thing a duel needs: the opponent
    // looks at the fighter's spot.
    const engine::Vec3 at = spot->transform().localPosition();
    float yaw = spot->transform().localEulerAngles().y;
    if (engine::GameObject* fighterSpot = Spot(kFighterSpot)) {
        const engine::Vec3 to = fighterSpot->transform().localPosition() - at;
        // With x passed first, yaw 0 looks along +z: a fighter 4 units away along +x gives 90
        // degrees, one 4 units along -z gives 180. Spots less than about 0.001 apart on the ground
        // give no usable direction, so the spot's own yaw stays.
        if (to.x * to.x + to.z * to.z > 1e-6f) yaw = std::atan2(to.x, to.z) * kRadiansToDegrees;
    }
    engine::GameObject& made = opponent->instantiate(*scene, at, engine::Quat::fromEulerDegrees({0, yaw, 0}));
    currentEnemy = made;
    // By now the index may have fallen back to 0, so the name shown belongs to the opponent
    // actually made.
    if (engine::Text* name = foeName.get()) name->text = enemyNames[static_cast<size_t>(index)];
    if (kit::HealthBar* bar = foeBar.get())
        if (auto* foe = made.getComponent<kit::Character>()) bar->Follow(*foe);
}

void DungeonLoader::HideExtraCameraAndControls() {
    if (!session().isDungeonModeActivated) return;
    startRoutine(HideCameraAndControls());
}

void DungeonLoader::ShowCount(const char* text) {
    if (engine::Text* t = counterText.get()) t->text = text;
}

engine::Routine DungeonLoader::HideCameraAndControls() {
    PlayGameSound(kCountDownSound);
    // A duel counts no kills: the story level's kill display would read "0/4"
    // over the arena.
    if (HUD* hud = mHUD.get())
        if (engine::GameObject* kills = hud->deathCounter.get()) kills->setActive(false);
    ShowCount("3");
    if (engine::GameObject* panel = countDownPanel.get()) panel->setActive(true);
    co_await engine::WaitSeconds{1};
    ShowCount("2");
    co_await engine::WaitSeconds{1};
    ShowCount("1");
    co_await engine::WaitSeconds{1};
    ShowCount("Ready!");
    // The HUD is looked up again because it may have gone during the waits.
    if (HUD* hud = mHUD.get()) hud->HideAndShowUserControls(false);
    co_await engine::WaitSeconds{2};
    ShowCount("Fight!");
    co_await engine::WaitSeconds{1};
    StartFight();
}

void DungeonLoader::StartFight() {
    if (engine::GameObject* panel = countDownPanel.get()) panel->setActive(false);
    // The enemy is missing when CreateOpponent gave up early. The steps after this still run, so
    // the intro camera is put away and the HUD enters duel play all the same.
    if (engine::GameObject* enemy = currentEnemy.get()) {
        if (auto* ai = enemy->getComponent<kit::AIController>()) ai->setEnabled(true);
        if (auto* hooks = enemy->getComponent<EnemyController>()) hooks->ShowHealthBarStatus();
    } else {
        engine::log("DungeonLoader: no opponent to start the fight with");
    }
    if (engine::GameObject* banner = foeBanner.get()) banner->setActive(true);
    if (HUD* hud = mHUD.get()) hud->PlayInDungeonMode();
    if (engine::GameObject* camera = mStartingCamera.get()) camera->setActive(false);
}
