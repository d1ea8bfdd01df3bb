#include "game/level/FightSounds.h"

#include "game/audio/SoundManager.h"
#include "kit/combat/FightLog.h"

void FightSounds::onCreate() {
    // Once: while hidden it hears nothing (the log asks for its owner live).
    kit::FightLog::Current().Listen(*this, [this](const kit::FightEvent& e) {
        using K = kit::FightEvent::Kind;
        if (e.kind == K::Cue) PlayGameFightSound(e.unblockable ? FightSound::HeavyCue : FightSound::GuardCue);
        else if (e.kind == K::Parried) PlayGameFightSound(FightSound::Parry);
        else return;
        ++played_;
    });
}
