/*
 * Decides which of two buttons the weapon hub shows, unlock-all or special offer, from the saved
 * unlock flags of four weapon classes. Both the check on showing and the unlock-all write walk the
 * same class table, so a class added there is covered by both. The write touches the store only,
 * not the shops' own arrays.
 */
#include "game/shop/WeaponMenuController.h"

#include <string>

#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "game/shop/DefenceMenuController.h"
#include "game/shop/KatanaSwordMenuController.h"
#include "game/shop/ShopCommon.h"
#include "game/shop/ShurikenMenuController.h"
#include "game/shop/SimpleSwordMenuController.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"
#include "game/state/StoredValues.h"

namespace {

struct WeaponClass {
    PlayPrefName unlockKey;
    int count;
    const char* label;  // the log line's name of the class
};

// In the order the hub checks and writes them.
constexpr WeaponClass kClasses[] = {
    {PlayPrefName::UNLOCK_SHURIKEN, ShurikenMenuController::Total_Shuriken, "IsWeapon:S:"},
    {PlayPrefName::UNLOCK_SIMPLE_SWORD, SimpleSwordMenuController::Total_Simple_Sword, "IsWeapon:SS:"},
    {PlayPrefName::UNLOCK_KATANA_SWORD, KatanaSwordMenuController::Total_Katana_Sword, "IsWeapon:KS:"},
    {PlayPrefName::UNLOCK_SHIELD, DefenceMenuController::Total_Shield, "IsWeapon:SH:"},
};

}  // namespace

// With the whole game unlocked, a visible unlock-all button means the flags are written now;
// otherwise only the buttons are set. In the normal case the first locked item ends the check.
void WeaponMenuController::onShown() {
    if (session().isAllGameUnlocked) {
        if (shop::IsShown(mUnlockAllWeaponsBtn))
            UnlockedAllWeapons();
        else
            SwapUnlockAllForSpecialOffer();
        return;
    }
    for (const WeaponClass& c : kClasses)
        // Item 0 of each class is always unlocked. Unlike the shops, the hub
        // counts any non-zero flag as unlocked.
        for (int i = 1; i < c.count; ++i)
            if (!ReadStoredFlag(PrefKey(c.unlockKey, i), 0, FlagReading::NonZeroIsSet)) {
                // Names the first class with a locked item, such as "IsWeapon:S:False" for
                // shurikens, and leaves both buttons as they are.
                engine::log(std::string(c.label) + "False");
                return;
            }
    SwapUnlockAllForSpecialOffer();
}

void WeaponMenuController::SwapUnlockAllForSpecialOffer() {
    shop::SetShown(mUnlockAllWeaponsBtn, false);
    shop::SetShown(mSpecialOfferBtn, true);
}

// Writes item 0's flag as well, although the check skips it, and saves once after the whole batch.
void WeaponMenuController::UnlockedAllWeapons() {
    SwapUnlockAllForSpecialOffer();
    auto& store = engine::store();
    for (const WeaponClass& c : kClasses)
        for (int i = 0; i < c.count; ++i) store.setInt(PrefKey(c.unlockKey, i), 1);
    store.save();
}

void WeaponMenuController::RegisterOperations(engine::Operations& ops) {
    ops.add<&WeaponMenuController::UnlockedAllWeapons>("UnlockedAllWeapons");
}
