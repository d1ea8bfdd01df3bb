#pragma once
// Sound through an SDL audio device, fed from the main thread: each frame the
// mixer mixes exactly the frame's duration (so the players' playheads keep game
// time as they do headless) and the samples are queued to the device, which
// keeps about 75 ms ahead. No audio callback ever touches game state.
// - Underrun (a long frame): silence tops the queue up before the new samples.
// - Overrun (frames faster than real time, as in scripted runs): what would
//   pile up past 150 ms is mixed and dropped, so latency stays bounded.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {
class Log;
}

namespace app::desktop {

class SdlAudioOutput : public engine::AudioOutput {
public:
    // The default device, or null (with one log line) when there is none.
    static std::unique_ptr<SdlAudioOutput> open(engine::Log& log);
    ~SdlAudioOutput() override;

    int sampleRate() const override { return rate_; }
    void pump(engine::AudioMixer& mixer, float unscaledSeconds) override;

private:
    SdlAudioOutput(SDL_AudioDeviceID device, int rate) : device_(device), rate_(rate) {}
    SDL_AudioDeviceID device_;
    int rate_;
    double owed_ = 0;  // frames of time not yet mixed (fractions carry over)
    std::vector<float> buffer_;
};

}  // namespace app::desktop
