#pragma once
// The fighter's loadout, on every fighter object of the gameplay scene: when
// the fighter is first shown it turns the saved profile into the fighter
// that plays. It scales the kit's health, stamina, default damage and
// default defence by the selected fighter's stats (percentages), keeps only
// the selected simple sword's and katana's models on the fighter's back,
// sets the shuriken's damage and the shield's defence and shows the
// selected shield. Drawing a sword applies that sword's saved stats to the
// weapon in the right hand (the katana's 0.12 s later). The fighter's death
// event asks the HUD for the failed dialog (ShowLevelFailed).
//
// - Stats are the shops' saved strings; until an item's first upgrade the
//   defaults hold ("40,50,50,50" for a fighter, "50,50" for a weapon, "50"
//   for a shield), whatever the shop shows as its built-in stats. A stored
//   string that does not split into integers is logged and the default used.
// - Damage of an item: ratio x base / 100 in single precision, truncated
//   (GetSimpleSwordDamage and its twins); an id without a base gives the
//   column's fixed result (30, 50, 20).
// - A selected index with no model among the fighter's keeps model 0 on
//   show (with a log line); its damage is still worked out from the index.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"
#include "game/level/FighterHUDLink.h"

class HUD;

namespace engine {
class Operations;
}

namespace kit {
class MeleeManager;
class ThirdPersonController;
}  // namespace kit

class PlayerProfileController : public engine::Component, public FighterHUDLink {
    BK_COMPONENT(PlayerProfileController)
public:
    engine::ObjectRef mSimpleSword;      // child i: simple sword i's model on the back
    engine::ObjectRef mKatanaSword;      // child i: katana i's model on the back
    engine::ObjectRef mShuriken;         // carries the shuriken's attack object
    engine::ObjectRef mShield;           // carries the shield's melee weapon; its models under child 0 / child 0
    engine::ObjectRef mRightHandWeapon;  // its first child is the weapon held
    engine::SceneRef<kit::ThirdPersonController> mChrController;
    engine::SceneRef<kit::MeleeManager> mMeleeManager;
    engine::SceneRef<HUD> mHUD;          // set by the scene set-up before the fighter is shown

    // What plays until an item's first upgrade in its shop, whatever the shop
    // shows: a fighter's health, attack, defence and stemna; a sword's or a
    // shuriken's attack and damage; a shield's defend.
    static constexpr const char* kFighterStatsDefault = "40,50,50,50";
    static constexpr const char* kWeaponStatsDefault = "50,50";
    static constexpr const char* kShieldStatsDefault = "50";

    void SetSimpleSwordStats();
    void SetKatanaSwordStats();
    static int GetSimpleSwordDamage(int pSwordID, int pDamageRatio);
    static int GetKatanaSwordDamage(int pSwordID, int pDamageRatio);
    static int GetShurikenDamage(int pShurikenID, int pDamageRatio);
    void ShowLevelFailed(float pDelay);

    HUD* fightersHUD() const override { return mHUD.get(); }

    void onCreate() override;

    static void RegisterOperations(engine::Operations& ops);

private:
    engine::Routine setKatanaSwordStats();
    void KeepSelectedModel(engine::ObjectRef& holder, int index, const char* what);
    void ApplyHeldWeaponStats(int index, int attack, int damage);
};
