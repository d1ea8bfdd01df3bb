/*
 * Wires the chosen fighter into the gameplay scene once, when the object is created, and then
 * destroys that object. The fighter found first is passed through the later steps, which each read
 * the mode from the session. References are handed out before a loader is enabled, and the fighter
 * leaves this object's hierarchy before the object goes. A missing scene part is skipped or
 * logged; only a missing fighter stops the set-up.
 */
#include "game/setup/MyGameController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Minimap.h"
#include "game/dungeon/DungeonLoader.h"
#include "game/level/CutSceneController.h"
#include "game/level/FightButtons.h"
#include "game/level/FighterEquipmentDisplay.h"
#include "game/level/HUD.h"
#include "game/level/LevelLoader.h"
#include "game/level/PlayerProfileController.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"
#include "game/state/StoredValues.h"
#include "kit/camera/ThirdPersonCamera.h"

namespace {

void SetActive(engine::GameObject* o, bool active) {
    if (o) o->setActive(active);
}

// What holds a model list on the fighter's back: the loadout keeps the chosen
// model there and removes the list itself.
engine::GameObject* HolderOf(const engine::ObjectRef& models) {
    // The list or its parent can be missing; either gives null, which BindParts turns into an
    // empty entry and StartMode skips.
    engine::GameObject* list = models.get();
    return list ? list->parent() : nullptr;
}

engine::GameObject* SwordsHolder(engine::GameObject& fighter) {
    auto* loadout = fighter.getComponent<PlayerProfileController>();
    return loadout ? HolderOf(loadout->mSimpleSword) : nullptr;
}

engine::GameObject* KatanasHolder(engine::GameObject& fighter) {
    auto* loadout = fighter.getComponent<PlayerProfileController>();
    return loadout ? HolderOf(loadout->mKatanaSword) : nullptr;
}

}  // namespace

int MyGameController::SelectedFighter() const {
    // The profile's reading already turns a stored index out of range, or a
    // fighter never bought, into 0; a scene built with fewer fighters than the
    // game has is a content fault.
    const int stored = ReadStoredSelection(PlayPrefName::PLAYER_SELECTED, 0);
    // The cast is reached only for values of 0 or more. With eleven fighters 10 passes, while 11
    // falls through to the log and fighter 0; the stored value is left as it is.
    if (stored >= 0 && static_cast<size_t>(stored) < parts.fighters.size()) return stored;
    engine::log("MyGameController: the saved fighter " + std::to_string(stored) + " is not one of the " +
                std::to_string(parts.fighters.size()) + " fighters; fighter 0 plays");
    return 0;
}

void MyGameController::onCreate() {
    engine::GameObject* fighter = ChooseFighter();
    if (!fighter) {
        engine::log("MyGameController: the scene holds no fighters; nothing is set up");
        engine::destroy(gameObject());
        return;
    }
    BindParts(*fighter);
    StartMode(*fighter);
    PlaceFighter(*fighter);
    // Last, because the chosen fighter is a child of this object until PlaceFighter moves it;
    // destroyed earlier, it would go too.
    engine::destroy(gameObject());
}

engine::GameObject* MyGameController::ChooseFighter() {
    session().currentPlayer = SelectedFighter();
    const auto index = static_cast<size_t>(session().currentPlayer);
    // With an empty list SelectedFighter still returns 0, so the index is tested again here; an
    // entry that refers to no object gives null too, and onCreate then gives up.
    engine::GameObject* fighter = index < parts.fighters.size() ? parts.fighters[index].get() : nullptr;
    if (fighter) mPlayer = *fighter;
    return fighter;
}

void MyGameController::BindParts(engine::GameObject& fighter) {
    const bool duel = session().isDungeonModeActivated;
    HUD* hud = parts.hud.get();
    if (hud) hud->mPlayer = fighter;
    if (FighterEquipmentDisplay* display = parts.equipmentDisplay.get()) {
        display->weapons.clear();
        // An entry is added even when its holder is missing, so entry 0 stays the swords and entry
        // 1 the katanas.
        for (engine::GameObject* holder : {SwordsHolder(fighter), KatanasHolder(fighter)}) {
            display->weapons.emplace_back();
            if (holder) display->weapons.back() = *holder;
        }
        display->mPlayer = fighter;
    }
    kit::ThirdPersonCamera* camera = parts.camera.get();
    if (camera) camera->SetCameraStateList(CameraStateList[duel ? 1 : 0]);
    if (FightButtons* faces = parts.fightButtons.get()) faces->fighter = fighter;
    if (LevelLoader* loader = parts.levelLoader.get()) loader->currentPlayer = fighter;
    if (DungeonLoader* loader = parts.dungeonLoader.get()) loader->currentPlayer = fighter;
    if (engine::Minimap* map = parts.minimap.get(); map && !duel) map->target = fighter;
    if (camera) camera->SetTarget(fighter);
    if (hud && camera) hud->mCamera = *camera;
    if (auto* loadout = fighter.getComponent<PlayerProfileController>(); loadout && hud) loadout->mHUD = *hud;
}

void MyGameController::StartMode(engine::GameObject& fighter) {
    const bool duel = session().isDungeonModeActivated;
    // Only the current mode's root is switched on; the other keeps the state the scene gave it.
    SetActive((duel ? parts.dungeon : parts.castle).get(), true);
    if (duel) {
        SetActive(parts.startingCamera.get(), true);
        SetActive(SwordsHolder(fighter), false);
        SetActive(KatanasHolder(fighter), false);
        if (DungeonLoader* loader = parts.dungeonLoader.get()) {
            loader->setEnabled(true);
            loader->HideExtraCameraAndControls();
        } else {
            engine::log("MyGameController: no DungeonLoader; the duel cannot start");
        }
    } else if (LevelLoader* loader = parts.levelLoader.get()) {
        loader->setEnabled(true);
    } else {
        engine::log("MyGameController: no LevelLoader; no level is made");
    }
    // Written in both modes, unlike the roots above, so a panel left visible in the scene is still
    // hidden for a duel.
    SetActive(parts.equipmentPanel.get(), !duel);
    SetActive(parts.minimapPanel.get(), !duel);
    if (CutSceneController* cutScene = parts.cutScene.get()) cutScene->gameObject().setActive(!duel);
}

void MyGameController::PlaceFighter(engine::GameObject& fighter) {
    if (engine::GameObject* world = gameObject().parent()) fighter.setParent(*world);
    else fighter.moveToRoot();
    // Shown only after the move, so the fighter first becomes active under its final parent.
    fighter.setActive(true);
    if (session().isDungeonModeActivated) return;
    // The call names no fighter; the loader got its currentPlayer in BindParts, which must have
    // run before.
    if (LevelLoader* loader = parts.levelLoader.get()) loader->PlaceFighter();
}
