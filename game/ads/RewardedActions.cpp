// Rewarded actions: who asked for a rewarded ad, and what they get once a
// network reports it watched.
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/dungeon/DungeonMenuController.h"
#include "game/menu/HeaderMenuController.h"
#include "game/wheel/FortuneWheelManager.h"

void AdsManager::ShowRewardedAdToUser(engine::Component& requester, const std::string& pActionName) {
    if (!gateOpen()) return;
    myRefClass = requester.weak_from_this();
    rewardedActionName = pActionName;
    ShowNetARewardedAd();
}

void AdsManager::WatchedAdReward() {
    std::shared_ptr<engine::Component> requester = myRefClass.lock();
    const std::string action = rewardedActionName;
    // Cleared before the reward runs: whatever the reward does next (even asking
    // for another ad) starts from no pending request.
    myRefClass.reset();
    rewardedActionName.clear();

    // A screen destroyed since it asked (its scene was left) gets nothing.
    if (!requester || requester->gameObject().isDestroyed()) return;
    const std::string_view cls = requester->className();

    if (cls == HeaderMenuController::kClassName) {
        if (action == "freeCoins")
            if (auto* header = dynamic_cast<HeaderMenuController*>(requester.get())) header->AddedFreeCoins();
    } else if (cls == DungeonMenuController::kClassName) {
        // The action name is not looked at: the dungeon asks for one thing only.
        if (auto* dungeon = dynamic_cast<DungeonMenuController*>(requester.get())) dungeon->WatchedVideoReward();
    } else if (cls == FortuneWheelManager::kClassName) {
        if (auto* wheel = dynamic_cast<FortuneWheelManager*>(requester.get()))
            wheel->AddExtraSpin(action == "spinPlanety2" ? 2 : 1);
    }
}
