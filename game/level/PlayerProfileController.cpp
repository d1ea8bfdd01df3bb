/*
 * Turns saved selections and stats into numbers on the kit's components and into visible models.
 * onCreate does the lasting part once; the sword setters run later, when a weapon is in the right
 * hand, and read the store again each time. Selections pass through Selected, and both swords end
 * in ApplyHeldWeaponStats. The item index picks a base damage and a model, while the saved stat
 * string supplies the ratio, so a wrong index changes both look and strength.
 */
#include "game/level/PlayerProfileController.h"

#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "game/level/HUD.h"
#include "game/state/PlayPrefs.h"
#include "game/state/StoredValues.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/combat/MeleeAttackObject.h"
#include "kit/combat/MeleeManager.h"
#include "kit/combat/MeleeWeapon.h"

namespace {

using K = GameContants::PlayPrefNames;

constexpr float kKatanaStatsDelay = 0.12f;

// The item's damage: ratio x base / 100 in single precision, truncated.
int Damage(int id, int ratio, std::initializer_list<int> bases, int otherwise) {
    // An id without a base returns the fixed value as it is; the ratio plays no part.
    if (id < 0 || id >= static_cast<int>(bases.size())) return otherwise;
    const int base = *(bases.begin() + id);
    // Truncation drops the fraction: ratio 50 on base 75 is 37.5 and gives 37.
    return static_cast<int>(static_cast<float>(ratio) * static_cast<float>(base) / 100.0f);
}

// A stat is a percentage: an int setting scales in single precision, truncated.
int ScaleInt(int setting, int stat) {
    // A setting of 15 with a stat of 50 gives 7, not 7.5 or 8.
    return static_cast<int>((static_cast<float>(stat) / 100.0f) * static_cast<float>(setting));
}
float ScaleFloat(float setting, int stat) { return setting * (static_cast<float>(stat) / 100.0f); }

// What plays is what the player bought: a selection of anything else reads as item 0.
int Selected(K key) { return ReadStoredSelection(key, 0); }

// The first child that is not on its way out (a weapon sheathed this frame).
engine::GameObject* FirstLiveChild(engine::GameObject* o) {
    if (!o) return nullptr;
    // A destroyed child can still be in the list for a while, so taking child 0 blindly could
    // return the old weapon instead of the new one.
    for (auto& c : o->children())
        if (!c->isDestroyed()) return c.get();
    return nullptr;
}

// Shows child `index` of `models` and hides the others.
void ShowOnly(engine::GameObject* models, int index) {
    if (!models) return;
    // An index that matches no child hides them all.
    for (size_t i = 0; i < models->childCount(); ++i) models->child(i).setActive(static_cast<int>(i) == index);
}

}  // namespace

int PlayerProfileController::GetSimpleSwordDamage(int pSwordID, int pDamageRatio) {
    // Sword 2 at ratio 50 does 100 x 50 / 100 = 50; an id of 5 or more does 30 at any ratio.
    return Damage(pSwordID, pDamageRatio, {50, 75, 100, 125, 150}, 30);
}

int PlayerProfileController::GetKatanaSwordDamage(int pSwordID, int pDamageRatio) {
    // Katana 3 at ratio 50 does 160 x 50 / 100 = 80.
    return Damage(pSwordID, pDamageRatio, {70, 100, 130, 160}, 50);
}

int PlayerProfileController::GetShurikenDamage(int pShurikenID, int pDamageRatio) {
    return Damage(pShurikenID, pDamageRatio, {30, 40, 50}, 20);
}

void PlayerProfileController::KeepSelectedModel(engine::ObjectRef& holderRef, int index, const char* what) {
    engine::GameObject* holder = holderRef.get();
    if (!holder) {
        engine::log(std::string("PlayerProfileController: ") + gameObject().path() + " has no " + what + " models");
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= holder->childCount()) {
        engine::log(std::string("PlayerProfileController: no ") + what + " model " + std::to_string(index) +
                    " on " + gameObject().path() + "; the first is shown");
        // Only this local copy falls back to 0; the saved selection is not touched.
        index = 0;
    }
    engine::GameObject* parent = holder->parent();
    // An empty list also gets here, with index reset to 0, and has no child to take. It is left in
    // place, as is a list without a parent.
    if (!parent || holder->childCount() == 0) return;
    engine::GameObject& kept = holder->child(static_cast<size_t>(index));
    kept.setActive(true);
    // Moved up to the list's parent first, so that destroying the list removes only the models not
    // chosen.
    kept.setParent(*parent, false);
    engine::destroy(*holder);
}

void PlayerProfileController::onCreate() {
    // 1. The kit's parts on this fighter.
    if (auto* cc = gameObject().getComponent<kit::ThirdPersonController>()) mChrController = *cc;
    if (auto* melee = gameObject().getComponent<kit::MeleeManager>()) mMeleeManager = *melee;

    // 2-3. The fighter's stats scale its kit settings, in this order.
    const int fighter = Selected(K::PLAYER_SELECTED);
    // Four entries are read by position below, so the result has to hold at least four.
    const std::vector<int> stats = ReadStoredStatsAtLeast(K::PLAYER_STATES_VALUES, fighter, kFighterStatsDefault).values;
    const int health = stats[0], attack = stats[1], defence = stats[2], stemna = stats[3];
    if (kit::ThirdPersonController* cc = mChrController.get()) {
        // Scales the value already on the controller, so this must run once per fighter: a
        // maxHealth of 100 at stat 40 becomes 40, and a second pass would make it 16.
        cc->maxHealth = ScaleFloat(cc->maxHealth, health);
        cc->maxStamina = ScaleFloat(cc->maxStamina, stemna);
        // Each recovery rate uses the same stat as the pool it refills, health here and stemna
        // below.
        cc->healthRecovery = ScaleFloat(cc->healthRecovery, health);
        cc->staminaRecovery = ScaleFloat(cc->staminaRecovery, stemna);
    } else {
        engine::log("PlayerProfileController: " + gameObject().path() + " has no character controller to scale");
    }
    if (kit::MeleeManager* melee = mMeleeManager.get()) {
        melee->defaultDamage.damageValue = ScaleInt(melee->defaultDamage.damageValue, attack);
        melee->defaultDefenseRate = ScaleInt(melee->defaultDefenseRate, defence);
    } else {
        engine::log("PlayerProfileController: " + gameObject().path() + " has no melee manager to scale");
    }

    // 4-5. Only the selected swords stay on the back.
    KeepSelectedModel(mSimpleSword, Selected(K::SIMPLE_SWORD_SELECTED), "simple sword");
    // The shuriken and the shield are not handled this way: their objects stay and only their
    // values and visibility change.
    KeepSelectedModel(mKatanaSword, Selected(K::KATANA_SWORD_SELECTED), "katana");

    // 6. The shuriken's damage.
    const int shuriken = Selected(K::SHURIKEN_SELECTED);
    // Entry 1 of the stats is the damage ratio. With the default "50,50", shuriken 0 does 30 x 50
    // / 100 = 15.
    const std::vector<int> shurikenStats = ReadStoredStats(K::SHURIKEN_STATES_VALUES, shuriken, kWeaponStatsDefault).values;
    if (engine::GameObject* s = mShuriken.get()) {
        if (auto* attackObject = s->getComponent<kit::MeleeAttackObject>())
            attackObject->damage.damageValue = GetShurikenDamage(shuriken, shurikenStats[1]);
    }

    // 7. The shield's defence, and its model.
    const int shield = Selected(K::SHIELD_SELECTED);
    const std::vector<int> shieldStats = ReadStoredStats(K::SHIELD_STATES_VALUES, shield, kShieldStatsDefault).values;
    if (engine::GameObject* s = mShield.get()) {
        // The saved defence is used directly as the rate; unlike the fighter's stats it is not a
        // percentage of the existing value.
        if (auto* weapon = s->getComponent<kit::MeleeWeapon>()) weapon->defenseRate = shieldStats[0];
        engine::GameObject* mount = s->childOrNull(0);
        // The shield's models stay under their parent and are only hidden, and a missing mount
        // simply shows nothing new.
        ShowOnly(mount ? mount->childOrNull(0) : nullptr, shield);
    }
}

// Works on whatever is in the right hand at the moment of the call, so the drawn weapon must
// already be attached there.
void PlayerProfileController::ApplyHeldWeaponStats(int index, int attack, int damage) {
    engine::GameObject* held = FirstLiveChild(mRightHandWeapon.get());
    auto* weapon = held ? held->getComponent<kit::MeleeWeapon>() : nullptr;
    if (!weapon) {
        engine::log("PlayerProfileController: no weapon in " + gameObject().path() + "'s right hand for its stats");
        return;
    }
    weapon->defenseRate = attack;
    weapon->damage.damageValue = damage;
    engine::GameObject* look = held->childOrNull(0);
    // The held weapon's models sit under child 1 of its first child, in the same order as the item
    // ids.
    ShowOnly(look ? look->childOrNull(1) : nullptr, index);
}

void PlayerProfileController::SetSimpleSwordStats() {
    const int k = Selected(K::SIMPLE_SWORD_SELECTED);
    const std::vector<int> s = ReadStoredStats(K::SIMPLE_SWORD_STATES_VALUES, k, kWeaponStatsDefault).values;
    // The index serves twice, for the base damage and for the model to show.
    ApplyHeldWeaponStats(k, s[0], GetSimpleSwordDamage(k, s[1]));
}

void PlayerProfileController::SetKatanaSwordStats() { startRoutine(setKatanaSwordStats()); }

engine::Routine PlayerProfileController::setKatanaSwordStats() {
    // The hand, the selection and the stats are all read after the wait, so the values go to the
    // weapon held by then.
    co_await engine::WaitSeconds{kKatanaStatsDelay};
    const int k = Selected(K::KATANA_SWORD_SELECTED);
    const std::vector<int> s = ReadStoredStats(K::KATANA_SWORD_STATES_VALUES, k, kWeaponStatsDefault).values;
    ApplyHeldWeaponStats(k, s[0], GetKatanaSwordDamage(k, s[1]));
}

void PlayerProfileController::ShowLevelFailed(float pDelay) {
    // The delay is passed on unchanged; the HUD does the waiting.
    if (HUD* hud = mHUD.get()) hud->showLevelFailedDialogWithDelay(pDelay);
    else engine::log("PlayerProfileController: " + gameObject().path() + " has no HUD to report its fall to");
}

void PlayerProfileController::RegisterOperations(engine::Operations& ops) {
    // These strings are how the operations are looked up, so renaming a method must leave its
    // string alone.
    ops.add<&PlayerProfileController::SetSimpleSwordStats>("SetSimpleSwordStats");
    ops.add<&PlayerProfileController::SetKatanaSwordStats>("SetKatanaSwordStats");
    ops.add<&PlayerProfileController::ShowLevelFailed>("ShowLevelFailed");
}
