#include "game/menu/StoreController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdsManager.h"
#include "game/menu/HeaderMenuController.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"

void StoreController::AddCoinPack(int pCoins) {
    for (auto& btn : mRemoveAdsBtn)
        if (engine::GameObject* o = btn.get()) o->setActive(false);
    engine::store().setInt(PrefKey(PlayPrefName::REMOVE_ADS), 1);
    GameContants::AddedCoins(pCoins);  // saves the flag with the coins
    // Banners already up stay until the next start; new ads are no longer asked for.
    if (AdsManager* ads = AdsManager::Instance()) ads->isAdsRemoved = true;
    if (auto* header = gameObject().getComponentInParent<HeaderMenuController>()) header->UpdateCoins();
}

void StoreController::RegisterOperations(engine::Operations& ops) {
    ops.add<&StoreController::AddCoinPack>("AddCoinPack");
}
