#pragma once
// How a short sound is drawn: a handful of synthesised strokes mixed at set
// times on a sketch, levelled, and made only when the clip is (GameAudio.h).
#include <memory>
#include <utility>

#include "content/audio/Synth.h"
#include "engine/audio/AudioClip.h"

namespace content::clips {

struct Sketch {
    explicit Sketch(float seconds) : buf(synth::Samples(seconds), 0.0f) {}
    Sketch& at(float seconds, const synth::Buffer& stroke, float gain) {
        synth::MixInto(buf, stroke, synth::Samples(seconds), gain);
        return *this;
    }
    synth::Buffer buf;
};

// A clip `seconds` long whose strokes `draw` puts on the sketch, levelled to
// `peak`; nothing is drawn until the clip is made.
template <class Draw>
engine::ClipRef Lazy(const char* name, float seconds, float peak, Draw draw) {
    return std::make_shared<engine::AudioClip>(name, synth::kRate, synth::Samples(seconds), [seconds, peak, draw] {
        Sketch s(seconds);
        draw(s);
        synth::Normalize(s.buf, peak);
        synth::FadeEdges(s.buf, 0.002f);
        return std::move(s.buf);
    });
}

}  // namespace content::clips
