#pragma once
// The mixer: every audio player of the live scenes. Each frame it either hands
// mixed samples to an output device (the desktop) or, with no output, only moves
// the players' playheads so that clip lengths and "is playing" stay true
// (headless and tests).
// While held, neither happens.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioSource;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int sampleRate() const = 0;
    // Called once a frame; the output asks the mixer for what it needs.
    virtual void pump(class AudioMixer& mixer, float unscaledSeconds) = 0;
};

class AudioMixer {
public:
    void add(AudioSource& source);
    void remove(AudioSource& source);
    bool hasOutput() const { return output_ != nullptr; }

    // For an output: mixes `frames` stereo frames at `rate` into out
    // (interleaved L R) and moves the playheads by that much.
    void mix(float* out, int frames, int rate);
    float masterVolume = 1.0f;
    // While held (the window lost focus) nothing sounds and no playhead moves,
    // so the music goes on from where it was when the hold ends.
    bool held() const { return held_; }
    std::vector<AudioSource*> sources() const;

private:
    friend class Engine;    // runs the frame
    friend class FrontEnd;  // plugs in the sound device, holds the sound
    void setOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
    void setHeld(bool held) { held_ = held; }
    void frame(float unscaledSeconds);

    std::vector<Ref<AudioSource>> sources_;
    std::unique_ptr<AudioOutput> output_;
    bool held_ = false;
};

// The running engine's mixer.
AudioMixer& audio();

}  // namespace engine
