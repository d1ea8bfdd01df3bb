#pragma once
// The fight's sounds: each burst of sparks (engine::Sparks, noted by the kit
// where a blow lands) plays its kind's clip the frame it appears, so the
// sound comes with the hit-stop: a hit's thud, a block's clang, a heavy
// blow's deeper thud, a parry's ring. It plays through its own players, two
// in turn so that quick blows overlap, at the sound manager's volume and
// only while its sounds are on; without a sound manager, at full volume.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

class FightSounds : public engine::Component {
    BK_COMPONENT(FightSounds)
public:
    engine::ClipRef hitSound, blockSound, heavySound, parrySound;
    std::array<engine::SceneRef<engine::AudioSource>, 2> players;

    // How many blows it has sounded, and the clip of the last.
    int played() const { return played_; }
    const engine::ClipRef& lastClip() const { return last_; }

    void onCreate() override;
    void onUpdate() override;

private:
    double seenUntil_ = -1;  // game time of the newest burst sounded
    int played_ = 0;
    size_t next_ = 0;
    engine::ClipRef last_;
};
