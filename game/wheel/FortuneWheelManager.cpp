#include "game/wheel/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/menu/HeaderMenuController.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"

namespace {

constexpr std::array<float, 8> kSectorAngles = {45, 90, 135, 180, 225, 270, 315, 360};
constexpr float kFullTurnsDegrees = 1800;  // five turns before the sector

// The award of each stop angle (the sector angle reduced below one turn,
// negative: the wheel turns that way). Its log line "CV:<angle>" comes before
// the award and its sound after it.
struct Award {
    int stopAngle;         // degrees
    int spins;             // added at once
    int coins;             // paid when the wheel has stopped
    const char* adAction;  // a rewarded ad, whose spins come only if it is watched
    Sound sound;
    const char* toast;     // what the player reads the stop won
};
constexpr const char* kNothingWon = "Try again";
constexpr Award kAwards[] = {
    {0, 1, 0, nullptr, Sound::SpinCheering, "+1 spin"},
    {-45, 0, 1000, nullptr, Sound::SpinCoins, "+1000 coins"},
    {-90, 0, 0, nullptr, Sound::SpinFailure, kNothingWon},
    {-135, 0, 0, "spinPlanety1", Sound::SpinHop, "Watch the video for +1 spin"},
    {-180, 2, 0, nullptr, Sound::SpinCheering, "+2 spins"},
    {-225, 0, 2000, nullptr, Sound::SpinCoins, "+2000 coins"},
    {-270, 0, 0, nullptr, Sound::SpinFailure, kNothingWon},
    {-315, 0, 0, "spinPlanety2", Sound::SpinHop, "Watch the video for +2 spins"},
};

int Draw0To9999() { return engine::random().range(0, 10000); }

void SetShown(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

void FortuneWheelManager::onCreate() {
    if (engine::Text* t = spinCounterTxt.get()) t->text = std::to_string(session().spinInHand);
    randomChanceToWinExtraSpin = Draw0To9999() % 3 + 2;
    ShowOfferText();
}

void FortuneWheelManager::ShowOfferText() {
    // Two blanks after "OR", as the offer's artwork expects.
    if (engine::Text* t = extraChanceToGetFreeSpin.get()) t->text = "OR  " + std::to_string(randomChanceToWinExtraSpin);
}

void FortuneWheelManager::StartSpin() {
    // The still picture gives way to the wheel even when no spin starts.
    SetShown(fakeCircle, false);
    TurnWheel();
    SetShown(Circle, true);
}

void FortuneWheelManager::TurnWheel() {
    engine::log("WheelTurn");
    if (_isStarted || session().spinInHand <= 0) return;
    PlayGameSound(Sound::SpinStart);
    rewardedCoins = 0;
    GameContants::AddedSpins(-1);
    if (engine::Text* t = spinCounterTxt.get()) t->text = std::to_string(session().spinInHand);
    SetShown(spinBtn, false);
    _currentLerpRotationTime = 0;
    _sectorsAngles = kSectorAngles;
    int index = nextSectorForTests && *nextSectorForTests >= 0 && *nextSectorForTests < 8
                    ? *nextSectorForTests
                    : engine::random().range(0, 8);
    nextSectorForTests.reset();
    _isStarted = true;
    _finalAngle = -(_sectorsAngles[static_cast<size_t>(index)] + kFullTurnsDegrees);
    // The wheel still rests at the last stop angle unreduced; turning it back by
    // whole turns shows the same picture, and keeps the arrival check below from
    // taking a stop on the same sector as this spin's target before it has turned.
    SetWheelAngle();
}

void FortuneWheelManager::onUpdate() {
    if (!_isStarted) return;
    _currentLerpRotationTime += engine::time().deltaTime();
    engine::GameObject* wheel = Circle.get();
    bool arrived = wheel && _circleAngle == _finalAngle;
    if (_currentLerpRotationTime > kSpinSeconds || arrived) {
        EndSpin();
        return;
    }
    SetWheelAngle();
}

void FortuneWheelManager::EndSpin() {
    _currentLerpRotationTime = kSpinSeconds;
    _isStarted = false;
    _startAngle = std::fmod(_finalAngle, 360.0f);
    GiveAwardByAngle();
    UpdateCoinsAmount();
    // With the time held at the end, this puts the wheel exactly on _finalAngle.
    SetWheelAngle();
}

void FortuneWheelManager::SetWheelAngle() {
    float x = _currentLerpRotationTime / kSpinSeconds;
    float e = std::clamp(x * x * x * (x * (6 * x - 15) + 10), 0.0f, 1.0f);
    float z = _startAngle + (_finalAngle - _startAngle) * e;
    _circleAngle = z;
    if (engine::GameObject* wheel = Circle.get()) wheel->transform().setLocalEulerAngles({0, 0, z});
}

void FortuneWheelManager::GiveAwardByAngle() {
    const int stopAngle = static_cast<int>(_startAngle);
    const auto* row = std::find_if(std::begin(kAwards), std::end(kAwards),
                                   [&](const Award& a) { return a.stopAngle == stopAngle; });
    if (row == std::end(kAwards)) return;
    engine::log("CV:" + std::to_string(stopAngle));
    // The toast says what the stop won; with ads removed an ad sector wins nothing.
    const AdsManager* adsManager = AdsManager::Instance();
    const bool noVideo = row->adAction && (!adsManager || adsManager->isAdsRemoved);
    if (engine::GameObject* parent = gameObject().parent())
        if (auto* header = parent->getComponent<HeaderMenuController>(); header && header->isLive())
            header->ShowToast(noVideo ? kNothingWon : row->toast);
    if (row->spins > 0) AddExtraSpin(row->spins);
    if (row->coins > 0) rewardedCoins = row->coins;
    if (row->adAction) {
        // The ad sectors pay their spins only when the ad is watched. Once the
        // panel's scene is gone there are no controls left to hide.
        if (isLive()) startRoutine(HideAndShowSpinBtn4Ads());
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedAdToUser(*this, row->adAction);
    }
    PlayGameSound(row->sound);
}

void FortuneWheelManager::UpdateCoinsAmount() {
    SetShown(spinBtn, session().spinInHand > 0);
    if (rewardedCoins > 0) {
        GameContants::AddedCoins(rewardedCoins);
        // The header's coin text, while there is one on screen (not when the scene is being left).
        if (engine::GameObject* parent = gameObject().parent())
            if (auto* header = parent->getComponent<HeaderMenuController>(); header && header->isLive())
                header->UpdateCoins();
        rewardedCoins = 0;
    }
    engine::log("RC:" + std::to_string(rewardedCoins));
}

engine::Routine FortuneWheelManager::HideAndShowSpinBtn4Ads() {
    engine::GameObject* offer = nullptr;
    if (engine::Text* t = extraChanceToGetFreeSpin.get()) offer = t->gameObject().parent();
    engine::Ref<engine::GameObject> offerRef = offer ? offer->ref() : engine::Ref<engine::GameObject>{};
    SetShown(spinBtn, false);
    if (offer) offer->setActive(false);
    co_await engine::WaitSeconds{3};
    SetShown(spinBtn, true);
    if (auto o = offerRef.lock()) o->setActive(true);
}

void FortuneWheelManager::WatchVideoToGetFreeSpin() {
    PlayGameSound(Sound::Button);
    startRoutine(HideAndShowSpinBtn4Ads());
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedAdToUser(*this, "freeSpin");
}

void FortuneWheelManager::OnRewardedAdWatched(std::string_view action) { AddExtraSpin(action == "spinPlanety2" ? 2 : 1); }

void FortuneWheelManager::AddExtraSpin(int pVal) {
    if (pVal >= 1) {
        GameContants::AddedSpins(pVal);
    } else {
        GameContants::AddedSpins(Draw0To9999() % 3 + 1);
        randomChanceToWinExtraSpin = Draw0To9999() % 3 + 2;
        ShowOfferText();
    }
    if (engine::Text* t = spinCounterTxt.get()) t->text = std::to_string(session().spinInHand);
    SetShown(spinBtn, true);
}

void FortuneWheelManager::onDestroyed() {
    // Leaving the scene mid-spin: the spin was paid for, so it pays now.
    if (_isStarted) EndSpin();
}

void FortuneWheelManager::onAppPause(bool paused) {
    // The app may never come back from the background; the spin pays now.
    if (paused && _isStarted) EndSpin();
}

void FortuneWheelManager::RegisterOperations(engine::Operations& ops) {
    ops.add<&FortuneWheelManager::StartSpin>("StartSpin");
    ops.add<&FortuneWheelManager::WatchVideoToGetFreeSpin>("WatchVideoToGetFreeSpin");
    ops.add<&FortuneWheelManager::AddExtraSpin>("AddExtraSpin");
}
