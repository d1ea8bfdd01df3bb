/*
 * Each frame it walks the live characters' spark bursts and sounds those born after the newest one
 * it has already handled, so a burst's birth time alone tells new from old.
 */
#include "game/audio/FightSounds.h"

#include <algorithm>

#include "engine/render/Sparks.h"
#include "engine/runtime/Engine.h"
#include "game/audio/SoundManager.h"
#include "kit/character/Character.h"

// Starting at the current game time keeps bursts born before this object silent.
void FightSounds::onCreate() { seenUntil_ = engine::time().time(); }

void FightSounds::onUpdate() {
    double newest = seenUntil_;
    for (kit::Character* c : engine::scenes().live<kit::Character>()) {
        const engine::Sparks* sparks = c->sparks();
        if (!sparks) continue;
        for (const engine::Sparks::Burst& b : sparks->all()) {
            if (b.born <= seenUntil_) continue;
            // The newest time is stored only after both loops, so bursts born at the same instant
            // on different characters all pass the test above.
            newest = std::max(newest, b.born);
            using Kind = engine::Sparks::Kind;
            const engine::ClipRef& clip = b.kind == Kind::Block   ? blockSound
                                          : b.kind == Kind::Heavy ? heavySound
                                          : b.kind == Kind::Parry ? parrySound
                                                                  : hitSound;
            // The players alternate 0, 1, 0; the turn passes even when this burst is then skipped
            // for want of a player or clip.
            engine::AudioSource* player = players[next_ % players.size()].get();
            ++next_;
            if (!player || !clip) continue;
            const SoundManager* sound = SoundManager::Instance();
            player->clip = clip;
            player->volume = sound ? sound->getSoundVol() : 1.0f;
            player->mute = sound && !sound->getSoundStatus();
            player->play();
            last_ = clip;
            ++played_;
        }
    }
    seenUntil_ = newest;
}
