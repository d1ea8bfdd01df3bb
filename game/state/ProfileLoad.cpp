/*
 * Copies the saved profile into the session once per run, with isPrefInitialized as the guard. The
 * values come through the StoredValues readers, already corrected, and the hooks pass the results
 * on to the portrait and the ads. Sound settings load last, after the session is filled and the
 * store saved.
 */
#include "game/state/ProfileLoad.h"

#include "engine/runtime/Engine.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"
#include "game/state/StoredValues.h"

bool RunOneTimeProfileLoad(const ProfileLoadHooks& hooks) {
    using G = GameContants;
    using K = PlayPrefName;
    if (session().isPrefInitialized) return false;
    auto& store = engine::store();

    // Set before the reads and hooks, so a call made from inside a hook returns false instead of
    // loading again.
    session().isPrefInitialized = true;
    session().currentGameQualityLevel = ReadStoredInt(K::GAME_QUALITY_LEVEL, session().currentGameQualityLevel);
    engine::current().setQualityLevel(session().currentGameQualityLevel);
    session().currentGPMOde = ReadStoredDifficulty();

    session().isAllGameUnlocked = ReadStoredFlag(K::UNLOCK_ALL, 0);
    session().UnlockedLevel = ReadStoredInt(K::UNLOCK_LEVEL, 0);
    session().coinsInHand = ReadStoredInt(K::COINS_IN_HAND, G::Default_Coins_In_Hand);
    session().spinInHand = ReadStoredInt(K::SPIN_IN_HAND, G::Default_Spins_In_Hand);

    // Only the portrait: currentPlayer keeps its value until a shop or a level sets it.
    int selected = ReadStoredIndex(K::PLAYER_SELECTED, 0);
    if (hooks.showProfilePicture) hooks.showProfilePicture(selected);

    // ReadStoredIndex checks only the range; whether the item was bought is ReadStoredSelection's
    // test and is not made here.
    session().currentSimpleSword = ReadStoredIndex(K::SIMPLE_SWORD_SELECTED, 0);
    session().currentKatanaSword = ReadStoredIndex(K::KATANA_SWORD_SELECTED, 0);
    session().currentShuriken = ReadStoredIndex(K::SHURIKEN_SELECTED, 0);
    session().currentShield = ReadStoredIndex(K::SHIELD_SELECTED, 0);

    if (ReadStoredFlag(K::REMOVE_ADS, 0) && hooks.adsAlreadyRemoved) hooks.adsAlreadyRemoved();

    store.save();
    if (hooks.loadSoundSettings) hooks.loadSoundSettings();
    return true;
}
