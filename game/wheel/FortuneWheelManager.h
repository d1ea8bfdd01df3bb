#pragma once
// The fortune wheel panel. A spin costs one spin in hand, turns the wheel for
// 4 seconds with a smooth start and stop to one of eight stop angles, and the
// stop angle decides the award (the table kAwards in the .cpp). The panel's
// parent carries the menu navigator, whose coin text the wheel refreshes.
//
// - The turn runs in the per-frame step, so only while the panel is shown: a
//   spin on a hidden panel waits and goes on when the panel is shown again.
// - A spin is paid for before the wheel turns, so its award must never be
//   lost: when the panel's scene is left, the app goes to the background or
//   the app ends mid-spin, the spin ends at once and pays.
// - The next spin starts from the angle the last one stopped at, reduced below
//   one turn (the same wheel position); a new scene starts from 0.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedAdClient.h"

namespace engine {
class Operations;
}

class FortuneWheelManager : public engine::Component, public RewardedAdClient {
    BK_COMPONENT(FortuneWheelManager)
public:
    static constexpr float kSpinSeconds = 4.0f;

    // Set in the scene.
    engine::ObjectRef Circle;      // the turning wheel; its z angle (degrees) is the wheel's angle
    engine::ObjectRef fakeCircle;  // the still picture shown until the first spin
    engine::SceneRef<engine::Text> spinCounterTxt;
    engine::SceneRef<engine::Text> extraChanceToGetFreeSpin;  // "OR  n"; its parent is the free-spin offer
    engine::ObjectRef spinBtn;

    bool _isStarted = false;
    std::array<float, 8> _sectorsAngles{};  // degrees, set by each spin
    float _finalAngle = 0;                  // degrees
    float _startAngle = 0;                  // degrees
    // The z angle last given to Circle, unreduced (-1935 after a spin to -135):
    // its rotation alone reads back reduced below one turn.
    float _circleAngle = 0;                 // degrees
    float _currentLerpRotationTime = 0;     // seconds since the spin started
    int rewardedCoins = 0;
    int randomChanceToWinExtraSpin = 2;

    // Test seam: when set (0..7), the next spin takes this sector instead of
    // drawing one, then the seam clears. The game never sets it.
    std::optional<int> nextSectorForTests;

    void StartSpin();
    void WatchVideoToGetFreeSpin();
    void AddExtraSpin(int pVal);
    // Two spins for "spinPlanety2", one for any other action.
    void OnRewardedAdWatched(std::string_view action) override;

    void onCreate() override;  // first activation in this scene
    void onUpdate() override;  // the turn
    void onDestroyed() override;
    void onAppPause(bool paused) override;

    static void RegisterOperations(engine::Operations& ops);

private:
    void TurnWheel();
    void EndSpin();
    void SetWheelAngle();
    void GiveAwardByAngle();
    void UpdateCoinsAmount();
    engine::Routine HideAndShowSpinBtn4Ads();
    void ShowOfferText();
};
