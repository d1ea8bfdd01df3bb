#pragma once
// A sound: mono samples at a sample rate, held as 16-bit. Its length is known
// from the start, since the game waits for it (a track's end brings back the
// menu music); the samples themselves may be made later, and only where
// something is heard.
//
// - A clip made from a maker has no samples until make() runs; make() runs the
//   maker once, on whichever thread calls first (a worker of the window's
//   front-end, or the mixer when it needs the clip before the worker got to it),
//   and every other caller waits for that one. Headless runs never call it.
// - The maker must return exactly frames() samples in -1..1 and must touch
//   nothing but its own data: it may run on a worker thread.
// - Once made, the samples never change.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    using Maker = std::function<std::vector<float>()>;

    AudioClip(std::string name, int sampleRate, size_t frames, Maker maker);
    // A clip whose samples are there at once.
    AudioClip(std::string name, int sampleRate, const std::vector<float>& samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    size_t frames() const { return frames_; }
    float length() const {
        return sampleRate_ > 0 ? static_cast<float>(frames_) / static_cast<float>(sampleRate_) : 0.0f;
    }

    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // Makes the samples if nobody has; returns once they are there.
    void make() const;
    // The samples (frames() of them); make() first. Empty before.
    const std::vector<int16_t>& samples() const { return samples_; }
    // How many samples the maker gave (it promised frames()); for tests.
    size_t madeFrames() const { return made_; }
    static float toFloat(int16_t s) { return static_cast<float>(s) * (1.0f / 32767.0f); }

private:
    void store(const std::vector<float>& samples) const;

    std::string name_;
    int sampleRate_;
    size_t frames_;
    Maker maker_;
    mutable std::once_flag once_;
    mutable std::vector<int16_t> samples_;
    mutable size_t made_ = 0;
    mutable std::atomic<bool> ready_{false};
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
