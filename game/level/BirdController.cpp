/*
 * Detaches this object from its fighter on the first update. The HUD has to be found while the
 * fighter is still the parent; StayBehindFor then registers the object and moves it one level up.
 */
#include "game/level/BirdController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/level/FighterHUDLink.h"
#include "game/level/HUD.h"

void BirdController::onFirstUpdate() {
    engine::GameObject* fighter = gameObject().parent();
    HUD* hud = nullptr;
    if (fighter)
        for (auto& c : fighter->components())
            if (auto* link = dynamic_cast<FighterHUDLink*>(c.get()))
                if ((hud = link->fightersHUD())) break;
    // Reached when there is no parent, no FighterHUDLink on it, or only links that return null.
    if (!hud) {
        engine::log("BirdController: " + gameObject().path() + " finds no HUD through its fighter; the birds stay with it");
        return;
    }
    StayBehindFor(*hud);
}

void BirdController::StayBehindFor(HUD& hud) {
    hud.mBirds = gameObject();
    engine::GameObject* fighter = gameObject().parent();
    engine::GameObject* world = fighter ? fighter->parent() : nullptr;
    if (!world) {
        engine::log("BirdController: the fighter " + (fighter ? fighter->path() : std::string("?")) +
                    " has no parent to leave the birds with");
        return;
    }
    gameObject().setParent(*world, true);
}
