/*
 * Adds up the playing sources into one stereo block and keeps their playheads moving. With an
 * output, frame() leaves the timing to pump(), whose calls to mix() advance the sources; without
 * one, frame() advances them itself, so a playhead is not moved twice. Sources are held by
 * references that are locked at each use, and expired ones are skipped.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioMixer::add(AudioSource& source) { sources_.push_back(refOf(source)); }

void AudioMixer::remove(AudioSource& source) {
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [&](const Ref<AudioSource>& r) {
                                      auto s = r.lock();
                                      return !s || s.get() == &source;
                                  }),
                   sources_.end());
}

std::vector<AudioSource*> AudioMixer::sources() const {
    std::vector<AudioSource*> out;
    for (auto& r : sources_)
        if (auto s = r.lock()) out.push_back(s.get());
    return out;
}

void AudioMixer::frame(float unscaledSeconds) {
    if (held_) return;
    if (output_) {
        output_->pump(*this, unscaledSeconds);
        return;
    }
    for (AudioSource* s : sources())
        if (s->isLive()) s->advance(unscaledSeconds);
}

void AudioMixer::mix(float* out, int frames, int rate) {
    std::fill(out, out + 2 * frames, 0.0f);
    if (rate <= 0) return;
    double seconds = static_cast<double>(frames) / rate;
    for (AudioSource* s : sources()) {
        if (!s->isLive() || !s->isPlaying() || !s->clip) continue;
        const AudioClip& clip = *s->clip;
        // A gain of 0 skips making and reading the samples, but the source still advances below.
        float gain = s->mute ? 0.0f : s->volume * masterVolume;
        // Made on first need if the front-end's worker has not got to it yet.
        if (gain > 0 && clip.frames() > 0) clip.make();
        if (gain > 0 && clip.frames() > 0) {
            const std::vector<int16_t>& samples = clip.samples();
            // Clip samples per output frame: a 22050 Hz clip at rate 44100 and pitch 1 steps by
            // 0.5, so each sample is used twice.
            double step = static_cast<double>(clip.sampleRate()) / rate * s->pitch;
            double pos = s->playhead() * clip.sampleRate();
            size_t n = samples.size();
            for (int i = 0; i < frames; ++i) {
                size_t idx = static_cast<size_t>(pos);
                if (idx >= n) {
                    if (!s->loop) break;
                    pos -= static_cast<double>(n);
                    idx = static_cast<size_t>(pos);
                }
                float v = AudioClip::toFloat(samples[idx]) * gain;
                out[2 * i] += v;
                out[2 * i + 1] += v;
                pos += step;
            }
        }
        // pos was only a local copy; the real playhead moves here, once per block, and handles
        // looping or ending.
        s->advance(seconds);
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
