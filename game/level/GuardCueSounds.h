#pragma once
// The guards' cues heard: a guard's wind-up rings (lower and doubled when its
// blow will go through a held block), through the sound manager
// (SoundManager::PlayFightSound), as the running scene's fight log tells of
// them (kit/combat/FightLog.h). One on each scene that fights. The blows'
// own sounds (hit, block, heavy, parry) come with their sparks
// (game/audio/FightSounds.h).
#include "engine/core/Component.h"

class GuardCueSounds : public engine::Component {
    BK_COMPONENT(GuardCueSounds)
public:
    int played() const { return played_; }  // sounds asked for so far

    void onCreate() override;

private:
    int played_ = 0;
};
