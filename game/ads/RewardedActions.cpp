// Rewarded actions: who asked for a rewarded ad, and what they get once a
// network reports it watched.
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardedAdClient.h"

void AdsManager::ShowRewardedAdToUser(engine::Component& requester, const std::string& pActionName) {
    if (!gateOpen()) return;
    if (!dynamic_cast<RewardedAdClient*>(&requester))
        engine::log("AdsManager: " + requester.gameObject().path() + " (" + requester.className() +
                    ") asks for a rewarded ad but is no RewardedAdClient: it will be granted nothing");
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
    if (auto* client = dynamic_cast<RewardedAdClient*>(requester.get())) client->OnRewardedAdWatched(action);
}
