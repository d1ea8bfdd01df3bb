#include "game/state/ProfileLoad.h"

#include "engine/core/Engine.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"

bool RunOneTimeProfileLoad(const ProfileLoadHooks& hooks) {
    using G = GameContants;
    using K = PlayPrefName;
    if (G::isPrefInitialized) return false;
    auto& store = engine::store();

    G::isPrefInitialized = true;
    G::currentGameQualityLevel = store.getInt(PrefKey(K::GAME_QUALITY_LEVEL), G::currentGameQualityLevel);
    engine::current().setQualityLevel(G::currentGameQualityLevel);

    int difficulty = store.getInt(PrefKey(K::GAME_DIFFICULTY_LEVEL), 0);
    G::currentGPMOde = difficulty == 2   ? G::GamePlayMode::Hard
                       : difficulty == 1 ? G::GamePlayMode::Medium
                                         : G::GamePlayMode::Easy;

    G::isAllGameUnlocked = store.getInt(PrefKey(K::UNLOCK_ALL), 0) == 1;
    G::UnlockedLevel = store.getInt(PrefKey(K::UNLOCK_LEVEL), 0);
    G::coinsInHand = store.getInt(PrefKey(K::COINS_IN_HAND), G::Default_Coins_In_Hand);
    G::spinInHand = store.getInt(PrefKey(K::SPIN_IN_HAND), G::Default_Spins_In_Hand);

    // Only the portrait: currentPlayer keeps its value until a shop or a level sets it.
    int selected = store.getInt(PrefKey(K::PLAYER_SELECTED), 0);
    if (hooks.showProfilePicture) hooks.showProfilePicture(selected);

    G::currentSimpleSword = store.getInt(PrefKey(K::SIMPLE_SWORD_SELECTED), 0);
    G::currentKatanaSword = store.getInt(PrefKey(K::KATANA_SWORD_SELECTED), 0);
    G::currentShuriken = store.getInt(PrefKey(K::SHURIKEN_SELECTED), 0);
    G::currentShield = store.getInt(PrefKey(K::SHIELD_SELECTED), 0);

    if (store.getInt(PrefKey(K::REMOVE_ADS), 0) == 1 && hooks.adsAlreadyRemoved) hooks.adsAlreadyRemoved();

    store.save();
    if (hooks.loadSoundSettings) hooks.loadSoundSettings();
    return true;
}
