#pragma once
// The fight's cues heard: a guard's wind-up rings (lower and doubled when its
// blow will go through a held block) and a parry clangs, through the sound
// manager (SoundManager::PlayFightSound), as the running scene's fight log
// tells of them (kit/combat/FightLog.h). One on each scene that fights.
#include "engine/core/Component.h"

class FightSounds : public engine::Component {
    BK_COMPONENT(FightSounds)
public:
    int played() const { return played_; }  // sounds asked for so far

    void onCreate() override;

private:
    int played_ = 0;
};
