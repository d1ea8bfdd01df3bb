/*
 * Fills a clip's 16-bit samples exactly once, at construction or on the first make(), padding
 * short input with silence and cutting long input.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, size_t frames, Maker maker)
    : name_(std::move(name)), sampleRate_(sampleRate), frames_(frames), maker_(std::move(maker)) {}

AudioClip::AudioClip(std::string name, int sampleRate, const std::vector<float>& samples)
    : name_(std::move(name)), sampleRate_(sampleRate), frames_(samples.size()) {
    // Uses up once_, so a later make() leaves these samples alone.
    std::call_once(once_, [&] { store(samples); });
}

void AudioClip::make() const {
    std::call_once(once_, [this] { store(maker_ ? maker_() : std::vector<float>()); });
}

void AudioClip::store(const std::vector<float>& samples) const {
    // Exactly frames() long whatever the maker gave: the length is a promise.
    made_ = samples.size();
    samples_.assign(frames_, 0);
    const size_t n = std::min(frames_, samples.size());
    for (size_t i = 0; i < n; ++i)
        samples_[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    // Must stay last: the release pairs with the acquire in ready(), so a thread that sees true
    // also sees the finished samples.
    ready_.store(true, std::memory_order_release);
}

}  // namespace engine
