#pragma once
// A screen that sells something for a rewarded ad: it asks the ad manager for
// one with an action name (AdsManager::ShowRewardedAdToUser) and is told that
// name once a network reports the ad watched to the end. The ad manager knows
// its customers by this alone, so a new screen that sells rewards needs no
// change to it.
#include <string_view>

class RewardedAdClient {
public:
    // The ad asked for with `action` was watched to the end: grant its reward.
    virtual void OnRewardedAdWatched(std::string_view action) = 0;

protected:
    ~RewardedAdClient() = default;
};
