#include "game/state/ProfileLoad.h"

#include "engine/runtime/Engine.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/StoredValues.h"

bool RunOneTimeProfileLoad(const ProfileLoadHooks& hooks) {
    using G = GameContants;
    using K = PlayPrefName;
    if (G::isPrefInitialized) return false;
    auto& store = engine::store();

    G::isPrefInitialized = true;
    G::currentGameQualityLevel = ReadStoredInt(K::GAME_QUALITY_LEVEL, G::currentGameQualityLevel);
    engine::current().setQualityLevel(G::currentGameQualityLevel);
    G::currentGPMOde = ReadStoredDifficulty();

    G::isAllGameUnlocked = ReadStoredFlag(K::UNLOCK_ALL, 0);
    G::UnlockedLevel = ReadStoredInt(K::UNLOCK_LEVEL, 0);
    G::coinsInHand = ReadStoredInt(K::COINS_IN_HAND, G::Default_Coins_In_Hand);
    G::spinInHand = ReadStoredInt(K::SPIN_IN_HAND, G::Default_Spins_In_Hand);

    // Only the portrait: currentPlayer keeps its value until a shop or a level sets it.
    int selected = ReadStoredIndex(K::PLAYER_SELECTED, 0);
    if (hooks.showProfilePicture) hooks.showProfilePicture(selected);

    G::currentSimpleSword = ReadStoredIndex(K::SIMPLE_SWORD_SELECTED, 0);
    G::currentKatanaSword = ReadStoredIndex(K::KATANA_SWORD_SELECTED, 0);
    G::currentShuriken = ReadStoredIndex(K::SHURIKEN_SELECTED, 0);
    G::currentShield = ReadStoredIndex(K::SHIELD_SELECTED, 0);

    if (ReadStoredFlag(K::REMOVE_ADS, 0) && hooks.adsAlreadyRemoved) hooks.adsAlreadyRemoved();

    store.save();
    if (hooks.loadSoundSettings) hooks.loadSoundSettings();
    return true;
}
