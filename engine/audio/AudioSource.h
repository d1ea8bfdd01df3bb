#pragma once
// An audio player on an object: a clip, volume, mute, pitch, loop. play() starts
// the clip from its beginning (cutting off what played). A player sounds only
// while its object is shown; a muted player still runs through its clip.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
    BK_COMPONENT(AudioSource)
public:
    ClipRef clip;
    float volume = 1.0f;  // 0..1
    bool mute = false;
    float pitch = 1.0f;   // playback speed
    bool loop = false;

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    double playhead() const { return position_; }  // seconds into the clip
    uint64_t playCount() const { return plays_; }  // how many times play() started it

    void onCreate() override;
    void onDestroyed() override;

    // Mixer side: moves the playhead; false once the clip has ended.
    void advance(double seconds);

private:
    bool playing_ = false;
    double position_ = 0;
    uint64_t plays_ = 0;
};

}  // namespace engine
