/*
 * Renders single notes and drum hits into float buffers, and supplies the tools to mix, level,
 * fade and add echo to them. Pitched instruments advance a phase in cycles, read a table at that
 * phase and scale the result by an envelope; the struck sounds shape sines or filtered noise with
 * exponential decays. Filters and noise sources live inside one call, so a note depends on its
 * arguments alone. The only state kept between calls is the lookup tables, each built on first use
 * and then just read.
 */
#include "content/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content::synth {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr int kTable = 4096;

// The table has one entry more than its 4096 steps. The last repeats the start of the cycle, so
// interpolation from index 4095 can read its right-hand neighbour without wrapping.
const std::array<float, kTable + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTable + 1> t{};
        for (int i = 0; i <= kTable; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kTable));
        return t;
    }();
    return table;
}

float Sec(size_t i) { return static_cast<float>(i) / kRate; }

// One cycle of a fixed mix of harmonics, so that a note costs one table read a
// sample however many harmonics it has.
class WaveTable {
public:
    explicit WaveTable(const std::vector<float>& amps) {
        for (int i = 0; i <= kTable; ++i) {
            double s = 0;
            // Entry k of amps is the level of harmonic k + 1. The sum is not normalised, so a
            // table may exceed 1: the levels in Recorder add up to 1.28.
            for (size_t k = 0; k < amps.size(); ++k) s += amps[k] * std::sin(kTwoPi * (k + 1) * i / kTable);
            t_[static_cast<size_t>(i)] = static_cast<float>(s);
        }
    }
    float at(double cycles) const {
        // Taking off the floor keeps only the position within the cycle, for negative phases too:
        // -0.25 becomes 0.75, which is table index 3072.
        double f = (cycles - std::floor(cycles)) * kTable;
        int i = static_cast<int>(f);
        float frac = static_cast<float>(f - i);
        return t_[static_cast<size_t>(i)] + (t_[static_cast<size_t>(i) + 1] - t_[static_cast<size_t>(i)]) * frac;
    }

private:
    std::array<float, kTable + 1> t_{};
};
}  // namespace

// Twelve steps double the frequency, so 81 gives 880 Hz and 57 gives 220 Hz.
float MidiHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }
// Rounds to the nearest sample, so 0.004 s is 176. Zero and negative times give 0 before the cast,
// because a negative value has no meaning as a size_t.
size_t Samples(double seconds) { return seconds <= 0 ? 0 : static_cast<size_t>(seconds * kRate + 0.5); }

float SinCycles(double cycles) {
    const auto& t = SineTable();
    double f = (cycles - std::floor(cycles)) * kTable;
    int i = static_cast<int>(f);
    float frac = static_cast<float>(f - i);
    return t[i] + (t[i + 1] - t[i]) * frac;
}

float LowPass::process(float x, float cutoffHz) {
    // The share of the gap to the input that is closed in one sample. At 2500 Hz it is about 0.3;
    // at 0 Hz it is 0 and the output stands still.
    float a = 1.0f - std::exp(static_cast<float>(-kTwoPi) * cutoffHz / kRate);
    y_ += a * (x - y_);
    return y_;
}

// Turns centre and width into filter coefficients, all divided by a0 so that process() needs no
// division. The middle input coefficient of this filter is zero, which is why process() has no x1_
// term. A larger q narrows the band; q must not be zero.
BandPass::BandPass(float centreHz, float q) {
    double w = kTwoPi * centreHz / kRate;
    double alpha = std::sin(w) / (2.0 * q);
    double a0 = 1.0 + alpha;
    b0_ = static_cast<float>(alpha / a0);
    b2_ = -b0_;
    a1_ = static_cast<float>(-2.0 * std::cos(w) / a0);
    a2_ = static_cast<float>((1.0 - alpha) / a0);
}

float BandPass::process(float x) {
    float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older sample has to be moved before the newer one overwrites it, for the inputs and the
    // outputs alike.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

float Adsr::at(float t, float hold) const {
    // The level while the note is still held. It is also evaluated at `hold` itself to find where
    // the release begins, so a note let go during its attack falls from the level it had reached:
    // with a 0.045 s attack and a 0.0225 s hold, from 0.5.
    auto held = [this](float u) {
        if (u < attack) return attack > 0 ? u / attack : 1.0f;
        u -= attack;
        if (u < decay) return 1.0f - (1.0f - sustain) * (u / decay);
        return sustain;
    };
    if (t < 0) return 0;
    if (t < hold) return held(t);
    float r = t - hold;
    // This also covers a release of zero, which would otherwise be a divisor below.
    if (r >= release) return 0;
    // An exponential fall that still reaches zero at the end of the release.
    float fall = std::exp(-5.0f * r / release) * (1.0f - r / release);
    return held(hold) * fall;
}

void MixInto(Buffer& dst, const Buffer& src, size_t at, float gain, bool wrap) {
    const size_t n = dst.size();
    // An empty destination must be turned away before the modulo, which would divide by zero.
    if (n == 0) return;
    const float* in = src.data();
    size_t left = src.size();
    size_t pos = at % n;
    if (!wrap && at >= n) return;
    while (left > 0) {
        // Copies up to the end of dst, then goes on from its start. With 100 samples in dst, 30 in
        // src and at = 90, the first run is 10 and the second 20. When wrapping, a source longer
        // than dst goes round more than once and adds up.
        size_t run = std::min(left, n - pos);
        float* out = dst.data() + pos;
        for (size_t i = 0; i < run; ++i) out[i] += in[i] * gain;
        in += run;
        left -= run;
        pos = 0;
        if (!wrap) break;
    }
}

void Normalize(Buffer& b, float peak) {
    float m = 0;
    for (float v : b) m = std::max(m, std::fabs(v));
    // A silent buffer stays as it is, since there is no peak to divide by.
    if (m <= 0) return;
    float g = peak / m;
    for (float& v : b) v *= g;
}

void FadeEdges(Buffer& b, float seconds) {
    // Limited to half the buffer so that the two fades never overlap on a short sound. The gain
    // starts at 0, so the first and last samples become exactly zero.
    size_t n = std::min(Samples(seconds), b.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(n);
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

void Room(Buffer& b, float wet, bool wrap) {
    // Four damped feedback delays of prime-ish lengths (about 25 to 37 ms).
    constexpr std::array<size_t, 4> kDelays = {1117, 1277, 1423, 1637};
    const size_t n = b.size();
    if (n == 0) return;
    Buffer out(n, 0.0f);
    for (size_t d : kDelays) {
        Buffer line(d, 0.0f);
        size_t pos = 0;
        float damp = 0;
        auto run = [&](size_t from, bool keep) {
            for (size_t i = from; i < n; ++i) {
                // The delayed sample is read before its slot is overwritten, so an echo first
                // sounds d samples after its input. What goes back in is low-passed and scaled by
                // 0.72, so each repeat is duller and quieter.
                float y = line[pos];
                damp += 0.45f * (y - damp);
                line[pos] = b[i] + damp * 0.72f;
                if (keep) out[i] += y;
                if (++pos == d) pos = 0;
            }
        };
        // For a loop, the echoes of its last second carry into its start (they
        // have died away by then).
        if (wrap) run(n > Samples(1.0) ? n - Samples(1.0) : 0, false);
        // The delay line, its position and the damping carry over from the warm-up pass. Without
        // wrapping they start silent, and echoes past the end of the buffer are cut.
        run(0, true);
    }
    const float g = wet / static_cast<float>(kDelays.size());
    // The input is overwritten only now, because all four delays have to read the dry signal. A
    // wet of 0.3 leaves the dry part at 0.85 and adds each delay at 0.075.
    for (size_t i = 0; i < n; ++i) b[i] = b[i] * (1.0f - wet * 0.5f) + out[i] * g;
}

// A Karplus-Strong string: a burst of noise circulates in a delay line one period long and loses
// its high harmonics on each trip. Brightness sets how much treble the burst starts with.
Buffer Pluck(float hz, float seconds, float brightness, uint32_t seed) {
    Buffer out(Samples(seconds), 0.0f);
    // Loop delay = N samples + half a sample (the averaging) + an all-pass fraction.
    double period = kRate / static_cast<double>(hz) - 0.5;
    int n = static_cast<int>(std::floor(period));
    double d = period - n;
    // A fraction near 0 would bring c near 1, where the all-pass filter hardly settles, so one
    // sample is moved from the line into the fraction. At 200 Hz the period is 220.0, which
    // becomes n = 219, d = 1 and c = 0.
    if (d < 0.1) {
        --n;
        d += 1.0;
    }
    n = std::max(n, 2);
    const float c = static_cast<float>((1.0 - d) / (1.0 + d));
    Buffer line(static_cast<size_t>(n));
    Noise noise(seed);
    LowPass tone;
    float cut = 800.0f + 7000.0f * brightness;
    for (float& v : line) v = tone.process(noise.next(), cut);
    float mean = 0;
    for (float v : line) mean += v;
    // The averaging in the loop passes a constant offset unchanged, so one left in the noise would
    // linger under the whole note.
    mean /= static_cast<float>(n);
    for (float& v : line) v -= mean;
    // Decays to about -40 dB by the end of the note.
    const float loss = std::min(0.9997f, std::pow(0.01f, 1.0f / (seconds * hz)));
    float x1 = 0, y1 = 0;
    size_t pos = 0, len = line.size();
    for (size_t i = 0; i < out.size(); ++i) {
        float cur = line[pos];
        size_t nextPos = pos + 1 == len ? 0 : pos + 1;
        // The loss is applied once per trip, and a note makes about seconds * hz trips. One second
        // at 440 Hz gives about 0.9896 a trip, which multiplies up to 0.01 over the note.
        float avg = 0.5f * (cur + line[nextPos]) * loss;
        float y = c * avg + x1 - c * y1;
        x1 = avg;
        y1 = y;
        line[pos] = y;
        out[i] = cur;
        pos = nextPos;
    }
    FadeEdges(out, 0.004f);
    return out;
}

namespace {
// A sum of harmonics with an envelope and optional vibrato and pitch scoop.
struct Additive {
    // Not owned, and must be set before rendering. The instruments point it at their static
    // tables.
    const WaveTable* wave = nullptr;
    Adsr env;
    float vibratoDepth = 0;      // fraction of the pitch
    float vibratoHz = 5.0f;
    float vibratoDelay = 0.15f;  // seconds before the vibrato sets in
    float scoopCents = 0;        // starts this far below and glides up
    float scoopSeconds = 0.05f;
};

Buffer RenderAdditive(const Additive& a, float hz, float hold) {
    Buffer out(Samples(a.env.length(hold)), 0.0f);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Sec(i);
        float f = hz;
        if (a.vibratoDepth > 0 && t > a.vibratoDelay) {
            float ramp = std::min(1.0f, (t - a.vibratoDelay) / 0.3f);
            f *= 1.0f + a.vibratoDepth * ramp * SinCycles(a.vibratoHz * t);
        }
        // The scoop is in cents, 1200 to the octave, and shrinks to nothing at scoopSeconds. With
        // scoopSeconds at zero the test fails, so the division is not reached.
        if (a.scoopCents != 0 && t < a.scoopSeconds)
            f *= std::pow(2.0f, -a.scoopCents * (1.0f - t / a.scoopSeconds) / 1200.0f);
        // Adding up the phase keeps the wave continuous while the pitch bends. Computing it as f *
        // t would make it jump whenever f changed.
        phase += f / kRate;
        out[i] = a.wave->at(phase) * a.env.at(t, hold);
    }
    return out;
}
}  // namespace

Buffer Recorder(float hz, float hold) {
    static const WaveTable wave({1.0f, 0.16f, 0.09f, 0.03f});
    Additive a;
    a.wave = &wave;
    a.env = {0.045f, 0.08f, 0.8f, 0.12f};
    a.vibratoDepth = 0.004f;
    a.vibratoHz = 5.2f;
    Buffer out = RenderAdditive(a, hz, hold);
    // A breath of air on top.
    Noise noise(static_cast<uint32_t>(hz * 31.0f) + 7u);
    LowPass lp;
    // The noise follows the note's own envelope, so the breath starts and stops with the tone.
    for (size_t i = 0; i < out.size(); ++i) out[i] += lp.process(noise.next(), 2500.0f) * 0.05f * a.env.at(Sec(i), hold);
    return out;
}

Buffer Viol(float hz, float hold) {
    static const WaveTable wave = [] {
        std::vector<float> amps;
        for (int k = 1; k <= 7; ++k) amps.push_back(std::pow(static_cast<float>(k), -1.3f));
        return WaveTable(amps);
    }();
    Additive a;
    a.wave = &wave;
    a.env = {0.07f, 0.2f, 0.75f, 0.25f};
    a.vibratoDepth = 0.0025f;
    a.vibratoHz = 4.8f;
    a.vibratoDelay = 0.25f;
    return RenderAdditive(a, hz, hold);
}

Buffer Pad(float hz, float hold) {
    static const WaveTable wave = [] {
        std::vector<float> amps;
        for (int k = 1; k <= 6; ++k) amps.push_back(std::pow(static_cast<float>(k), -1.6f));
        return WaveTable(amps);
    }();
    // Two voices a little apart in pitch, for the slow beating of a string section.
    const Adsr env{0.45f, 0.3f, 0.85f, 0.8f};
    Buffer out(Samples(env.length(hold)), 0.0f);
    double low = 0, high = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // The voices lie 0.3% to either side of the pitch: 219.34 and 220.66 Hz for a 220 Hz note,
        // which beat about 1.3 times a second.
        low += hz * 0.997 / kRate;
        high += hz * 1.003 / kRate;
        out[i] = 0.5f * (wave.at(low) + wave.at(high)) * env.at(Sec(i), hold);
    }
    return out;
}

Buffer Horn(float hz, float hold) {
    // Harmonic k at bright^(k-1)/k: a soft horn at 0.25, a blaring one at 0.8.
    auto brass = [](float bright) {
        std::vector<float> amps;
        float a = 1.0f;
        for (int k = 1; k <= 8; ++k) {
            amps.push_back(a / static_cast<float>(k));
            a *= bright;
        }
        return WaveTable(amps);
    };
    static const WaveTable kDull = brass(0.25f);
    static const WaveTable kBright = brass(0.8f);
    Adsr env{0.03f, 0.15f, 0.75f, 0.18f};
    Buffer out(Samples(env.length(hold)), 0.0f);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Sec(i);
        float level = env.at(t, hold);
        // Brass brightens with loudness.
        float bright = level;  // 0 dull .. 1 bright
        // The note starts 40 cents flat and reaches its pitch after 40 ms; 440 Hz begins near 430.
        float f = hz * (t < 0.04f ? std::pow(2.0f, -40.0f * (1.0f - t / 0.04f) / 1200.0f) : 1.0f);
        phase += f / kRate;
        float dull = kDull.at(phase), shiny = kBright.at(phase);
        // Both tables are read at the same phase, so blending them blends the harmonic levels
        // without building a table for each sample.
        out[i] = (dull + (shiny - dull) * bright) * level;
    }
    return out;
}

Buffer Bell(float hz, float seconds) {
    static constexpr std::array<float, 5> kRatio = {1.0f, 2.0f, 2.76f, 4.07f, 5.40f};
    static constexpr std::array<float, 5> kAmp = {1.0f, 0.45f, 0.4f, 0.22f, 0.18f};
    static constexpr std::array<float, 5> kDecay = {1.0f, 0.6f, 0.45f, 0.3f, 0.2f};
    Buffer out(Samples(seconds), 0.0f);
    // The pitch is constant, so phase can be taken straight from the time. Each partial falls to
    // e^-4, about 2%, after its own share of the length, the higher ones sooner.
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Sec(i);
        float s = 0;
        for (size_t k = 0; k < kRatio.size(); ++k)
            s += kAmp[k] * std::exp(-t * 4.0f / (kDecay[k] * seconds)) * SinCycles(hz * kRatio[k] * t);
        out[i] = s * std::min(1.0f, t / 0.002f);
    }
    FadeEdges(out, 0.003f);
    return out;
}

Buffer Tabor(float seconds, float pitchHz, uint32_t seed) {
    Buffer out(Samples(seconds), 0.0f);
    Noise noise(seed);
    BandPass skin(1800.0f, 1.2f);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Sec(i);
        // The pitch starts at twice pitchHz and drops with a 20 ms time constant: a 90 Hz drum
        // begins at 180 and is near 123 after 20 ms.
        float f = pitchHz * (1.0f + std::exp(-t / 0.02f));
        phase += f / kRate;
        float body = SinCycles(phase) * std::exp(-t / (seconds * 0.28f));
        // The noise dies away in a fixed 25 ms scale, while the body's decay stretches with the
        // length of the sound.
        float snap = skin.process(noise.next()) * std::exp(-t / 0.025f);
        out[i] = body * 0.9f + snap * 0.8f;
    }
    FadeEdges(out, 0.002f);
    return out;
}

Buffer Click(float centreHz, float seconds, float q, uint32_t seed) {
    Buffer out(Samples(seconds), 0.0f);
    Noise noise(seed);
    BandPass bp(centreHz, q);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Sec(i);
        // Falls to e^-6, about 0.25%, by the end whatever the length, so little is left for the
        // fade to cut.
        out[i] = bp.process(noise.next()) * std::exp(-t * 6.0f / seconds);
    }
    FadeEdges(out, 0.001f);
    return out;
}

}  // namespace content::synth
