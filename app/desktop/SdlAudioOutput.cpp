/*
 * Opens an SDL device in queue mode and feeds it the sound of each frame. open() returns an object
 * only when a device was opened, so pump() and the destructor can use it without a check. pump()
 * looks at the queue first, fills it with silence if it runs low, then mixes the elapsed time and
 * queues the result if there is room.
 */
#include "app/desktop/SdlAudioOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/services/Log.h"

namespace app::desktop {

namespace {
constexpr double kTargetSeconds = 0.075, kLowSeconds = 0.035, kHighSeconds = 0.150;
constexpr int kChannels = 2;

// The sound libraries under SDL (ALSA above all) print their own complaints
// straight to standard error when a machine has no sound card; SDL_GetError
// says the same in one line, so they are hushed while the device opens.
class HushedStderr {
public:
    HushedStderr() {
        std::fflush(stderr);
        // The copy remembers where standard error went; if it cannot be made, nothing is
        // redirected.
        saved_ = ::dup(2);
        int devnull = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && devnull >= 0) ::dup2(devnull, 2);
        if (devnull >= 0) ::close(devnull);
    }
    ~HushedStderr() {
        // Text still buffered must go to /dev/null before the real stream returns.
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
        }
    }
    // A copy would restore and close the same descriptor twice.
    HushedStderr(const HushedStderr&) = delete;
    HushedStderr& operator=(const HushedStderr&) = delete;

private:
    int saved_ = -1;
};
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(engine::Log& log) {
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the main thread
    SDL_AudioDeviceID dev = 0;
    std::string why;
    {
        HushedStderr hush;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
        } else {
            // The device may choose its own rate, so have.freq is what gets kept; SDL converts the
            // format and channels itself.
            dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
            if (dev == 0) {
                why = SDL_GetError();
                // No object exists yet whose destructor would undo the init.
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    if (dev == 0) {
        // The hush has ended by now, so a log that prints to standard error is heard.
        log.warning("desktop: no audio device (" + why + "); the game runs silent");
        return nullptr;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(dev, 0);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(dev, have.freq));
}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::pump(engine::AudioMixer& mixer, float unscaledSeconds) {
    const size_t frameBytes = sizeof(float) * kChannels;
    double queued = static_cast<double>(SDL_GetQueuedAudioSize(device_)) / static_cast<double>(frameBytes);
    if (queued < kLowSeconds * rate_) {
        // At 44100 Hz the low mark is 1543.5 frames and the target 3307.5: with 1000 queued, 2307
        // silent frames are added.
        auto fill = static_cast<size_t>(kTargetSeconds * rate_ - queued);
        buffer_.assign(fill * kChannels, 0.0f);
        SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
        queued += static_cast<double>(fill);
    }
    // A frame of 0.0167 s at 44100 Hz owes 736.47: 736 are mixed now and 0.47 waits for the next
    // call.
    owed_ += static_cast<double>(unscaledSeconds) * rate_;
    auto frames = static_cast<int>(std::floor(owed_));
    owed_ -= frames;
    if (frames <= 0) return;
    buffer_.resize(static_cast<size_t>(frames) * kChannels);
    mixer.mix(buffer_.data(), frames, rate_);
    if (queued + frames <= kHighSeconds * rate_)
        SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

}  // namespace app::desktop
