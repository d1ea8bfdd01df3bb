/*
 * Hands the shared clips of the four blows to a new FightSounds component and gives each of its
 * player slots an audio source.
 */
#include "content/audio/FightSoundsObject.h"

#include <string>

#include "content/audio/GameAudio.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/FightSounds.h"

namespace content {

void AddFightSounds(engine::GameObject& on) {
    auto& blows = on.addComponent<FightSounds>();
    const GameAudioClips& clips = GameAudio();
    blows.hitSound = clips.hitSound;
    blows.blockSound = clips.blockSound;
    blows.heavySound = clips.heavySound;
    blows.parrySound = clips.parrySound;
    // Bounded by the size of players, so no slot is left without its own child.
    for (size_t i = 0; i < blows.players.size(); ++i)
        blows.players[i] = on.createChild("FightSound" + std::to_string(i)).addComponent<engine::AudioSource>();
}

}  // namespace content
