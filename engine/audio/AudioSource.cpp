/*
 * Keeps a playhead in clip seconds, which advance() moves by elapsed time times pitch, and
 * registers the source with the mixer from creation to destruction.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Current.h"

namespace engine {

void AudioSource::play() {
    position_ = 0;
    playing_ = clip != nullptr;
    ++plays_;
}

void AudioSource::stop() {
    playing_ = false;
    position_ = 0;
}

void AudioSource::onCreate() { audio().add(*this); }
void AudioSource::onDestroyed() { audio().remove(*this); }

void AudioSource::advance(double seconds) {
    if (!playing_ || !clip) return;
    position_ += seconds * pitch;
    double len = clip->length();
    if (position_ >= len) {
        // Without the length test, a looping clip of no length would never leave the loop below.
        if (loop && len > 0) {
            while (position_ >= len) position_ -= len;
        } else {
            playing_ = false;
            position_ = len;
        }
    }
}

}  // namespace engine
