/*
 * Sets up the gameplay scene around the saved fighter, once, and then destroys its own object. It
 * hands the fighter to the HUD, the camera, the equipment display and either the duel or the story
 * loader, and switches on the matching surroundings. The order matters: the fighter's loadout does
 * its work when the fighter is shown, so whatever it needs or will remove is dealt with first.
 * Missing scene parts are skipped, some with a log line.
 */
#include "game/level/MyGameController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Minimap.h"
#include "game/dungeon/DungeonLoader.h"
#include "game/level/FighterEquipmentDisplay.h"
#include "game/level/HUD.h"
#include "game/level/LevelLoader.h"
#include "game/level/PlayerProfileController.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/StoredValues.h"
#include "kit/camera/ThirdPersonCamera.h"

namespace {

using G = GameContants;

// Accepts null so that callers can pass the end of a lookup chain without checking each step.
void SetActive(engine::GameObject* o, bool active) {
    if (o) o->setActive(active);
}

// What holds a model list on the fighter's back: the loadout keeps the chosen
// model there and removes the list itself.
engine::GameObject* HolderOf(const engine::ObjectRef& models) {
    engine::GameObject* list = models.get();
    return list ? list->parent() : nullptr;
}

}  // namespace

int MyGameController::SelectedFighter() const {
    // The profile's reading already turns a stored index out of range, or a
    // fighter never bought, into 0; a scene built with fewer fighters than the
    // game has is a content fault.
    const int stored = ReadStoredSelection(PlayPrefName::PLAYER_SELECTED, 0);
    // The negative check comes first because the cast to size_t would turn -1 into a huge number.
    if (stored >= 0 && static_cast<size_t>(stored) < gameObject().childCount()) return stored;
    engine::log("MyGameController: the saved fighter " + std::to_string(stored) + " is not one of the " +
                std::to_string(gameObject().childCount()) + " fighters; fighter 0 plays");
    return 0;
}

void MyGameController::onCreate() {
    // Stored for the whole game, so later readings of the current fighter agree with the one shown
    // here.
    G::currentPlayer = SelectedFighter();
    engine::GameObject* fighter = gameObject().childOrNull(static_cast<size_t>(G::currentPlayer));
    if (!fighter) {
        engine::log("MyGameController: the scene holds no fighters; nothing is set up");
        engine::destroy(gameObject());
        return;
    }
    mPlayer = *fighter;
    engine::GameObject* hudObject = _HUD.get();
    HUD* hud = hudObject ? hudObject->getComponent<HUD>() : nullptr;
    if (hud) hud->mPlayer = *fighter;

    auto* loadout = fighter->getComponent<PlayerProfileController>();
    // The holders are fetched now because the loadout destroys the model lists once the fighter is
    // shown, and the lists are the way to reach them.
    engine::GameObject* swords = loadout ? HolderOf(loadout->mSimpleSword) : nullptr;
    engine::GameObject* katanas = loadout ? HolderOf(loadout->mKatanaSword) : nullptr;
    FighterEquipmentDisplay* display = mEquipmentDisplay.get();
    if (display) {
        display->weapons.clear();
        for (engine::GameObject* holder : {swords, katanas}) {
            // A slot is added even without a holder, so slot 0 stays the swords and slot 1 the
            // katanas.
            display->weapons.emplace_back();
            if (holder) display->weapons.back() = *holder;
        }
    }

    auto* camera = _MainCamera ? _MainCamera->getComponent<kit::ThirdPersonCamera>() : nullptr;
    engine::GameObject* environments = mEnvironments.get();
    const bool duel = G::isDungeonModeActivated;
    if (duel) {
        // Child 1 of the environments and camera state list 1 belong to duels; child 0 and list 0
        // belong to story levels.
        SetActive(environments ? environments->childOrNull(1) : nullptr, true);
        SetActive(mStartingCamera.get(), true);
        if (camera) camera->SetCameraStateList(CameraStateList[1]);
        auto* loader = hudObject ? hudObject->getComponent<DungeonLoader>() : nullptr;
        if (loader) {
            // The fighter is set before the loader is enabled, so the loader has it from its first
            // run.
            loader->currentPlayer = *fighter;
            loader->setEnabled(true);
        }
        // Hiding the holders hides whichever models the loadout later moves into them.
        SetActive(swords, false);
        SetActive(katanas, false);
        if (loader) loader->HideExtraCameraAndControls();
        else engine::log("MyGameController: no DungeonLoader on the HUD's object; the duel cannot start");
    } else {
        SetActive(environments ? environments->childOrNull(0) : nullptr, true);
        if (camera) camera->SetCameraStateList(CameraStateList[0]);
        auto* loader = hudObject ? hudObject->getComponent<LevelLoader>() : nullptr;
        if (loader) {
            loader->currentPlayer = *fighter;
            loader->setEnabled(true);
        } else {
            engine::log("MyGameController: no LevelLoader on the HUD's object; no level is made");
        }
        if (engine::Minimap* map = mMiniMap.get()) map->target = *fighter;
    }
    if (camera) camera->SetTarget(*fighter);
    // Must come before the fighter is shown: the loadout reports the fighter's fall through this
    // link.
    if (loadout && hud) loadout->mHUD = *hud;

    // The chosen fighter leaves this object before it is destroyed below; the fighters not chosen
    // stay behind under it.
    if (engine::GameObject* world = gameObject().parent()) fighter->setParent(*world);
    else fighter->moveToRoot();
    fighter->setActive(true);

    // The equipment display's panel is its parent's parent; the minimap's its parent.
    engine::GameObject* displayObject = display ? &display->gameObject() : nullptr;
    engine::GameObject* slot = displayObject ? displayObject->parent() : nullptr;
    // The display panel, the minimap and the cutscene object are for story levels only, so a duel
    // switches all three off.
    SetActive(slot ? slot->parent() : nullptr, !duel);
    engine::Minimap* map = mMiniMap.get();
    SetActive(map ? map->gameObject().parent() : nullptr, !duel);
    SetActive(_CutSceneContrller.get(), !duel);

    engine::destroy(gameObject());
}
