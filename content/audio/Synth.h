#pragma once
// A small synthesiser for the game's sounds and music: mono float buffers at
// 44100 Hz, written note by note. Everything is deterministic (its own noise
// source, no engine random), so every run of the game sounds the same.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::synth {

inline constexpr int kRate = 44100;

using Buffer = std::vector<float>;

// Equal temperament, A4 = 440 Hz = midi 69.
float MidiHz(float midi);
size_t Samples(double seconds);

// Fast sine of a phase in cycles (0..1 wraps), from a table.
float SinCycles(double cycles);

// Deterministic white noise in -1..1.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x1234567u) : state_(seed ? seed : 1u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) * (2.0f / 4294967296.0f) - 1.0f;
    }

private:
    uint32_t state_;
};

// One-pole low-pass; `cutoffHz` can change per sample.
class LowPass {
public:
    float process(float x, float cutoffHz);

private:
    float y_ = 0;
};

// Band-pass (constant peak gain), for clicks, ticks and crowd noise.
class BandPass {
public:
    BandPass(float centreHz, float q);
    float process(float x);

private:
    float b0_, b2_, a1_, a2_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack, decay to sustain, hold, release: the level at time t of a note held for `hold` seconds.
struct Adsr {
    float attack = 0.01f, decay = 0.1f, sustain = 0.7f, release = 0.2f;
    float at(float t, float hold) const;
    float length(float hold) const { return hold + release; }
};

// Adds `src` into `dst` from sample `at`, scaled by `gain`; past the end it
// wraps to the start when `wrap` (a looping track's tail) and is dropped otherwise.
void MixInto(Buffer& dst, const Buffer& src, size_t at, float gain, bool wrap = false);
// Scales so that the loudest sample is `peak`.
void Normalize(Buffer& b, float peak);
// A short fade at both ends against clicks.
void FadeEdges(Buffer& b, float seconds);
// A light room: a few feedback delays mixed back in, wrapping for loops.
void Room(Buffer& b, float wet, bool wrap);

// Instruments: each renders one note (with its own tail) into a fresh buffer.
Buffer Pluck(float hz, float seconds, float brightness, uint32_t seed);  // lute or harp string
Buffer Recorder(float hz, float hold);                                   // soft flute with vibrato
Buffer Viol(float hz, float hold);                                       // bowed bass or drone
Buffer Pad(float hz, float hold);                                        // slow strings for calm scenes
Buffer Horn(float hz, float hold);                                       // bright brass
Buffer Bell(float hz, float seconds);                                    // inharmonic chime
Buffer Tabor(float seconds, float pitchHz, uint32_t seed);               // frame drum
Buffer Click(float centreHz, float seconds, float q, uint32_t seed);     // a filtered noise tick

}  // namespace content::synth
