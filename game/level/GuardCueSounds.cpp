#include "game/level/GuardCueSounds.h"

#include "game/audio/SoundManager.h"
#include "kit/combat/FightLog.h"

void GuardCueSounds::onCreate() {
    // Once: while hidden it hears nothing (the log asks for its owner live).
    kit::FightLog::Current().Listen(*this, [this](const kit::FightEvent& e) {
        using K = kit::FightEvent::Kind;
        if (e.kind != K::Cue) return;
        PlayGameFightSound(e.unblockable ? FightSound::HeavyCue : FightSound::GuardCue);
        ++played_;
    });
}
