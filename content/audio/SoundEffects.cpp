// The twelve short sounds, by sound id. Each is a handful of synthesised
// strokes mixed at set times, then levelled.
#include <cmath>

#include "content/audio/GameAudio.h"
#include "content/audio/SoundSketch.h"
#include "content/audio/Synth.h"

namespace content::clips {

namespace {
using namespace content::synth;

float Hz(float midi) { return MidiHz(midi); }

// A tone whose pitch glides from one frequency to another, with a quick decay.
Buffer Sweep(float fromHz, float toHz, float seconds, float decay) {
    Buffer out(Samples(seconds), 0.0f);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float u = t / seconds;
        float f = fromHz * std::pow(toHz / fromHz, std::min(1.0f, u * 1.6f));
        phase += f / kRate;
        float s = SinCycles(phase) + 0.3f * SinCycles(phase * 2) + 0.1f * SinCycles(phase * 3);
        out[i] = s * std::exp(-t / decay) * std::min(1.0f, t / 0.004f);
    }
    return out;
}
}  // namespace

// A short knock on wood.
engine::ClipRef ButtonSound() {
    return Lazy("buttonSound", 0.09f, 0.7f, [](Sketch& s) {
        s.at(0, Click(1900.0f, 0.05f, 3.0f, 11u), 0.8f);
        s.at(0, Sweep(980.0f, 760.0f, 0.06f, 0.012f), 0.6f);
        s.at(0.001f, Click(420.0f, 0.07f, 2.0f, 12u), 0.5f);
    });
}

// A falling phrase in D minor that settles on a dark chord.
engine::ClipRef LevelFailSound() {
    return Lazy("levelFailSound", 2.35f, 0.8f, [](Sketch& s) {
        const float notes[] = {69, 67, 65, 64};
        for (int i = 0; i < 4; ++i) {
            float t = 0.28f * i;
            s.at(t, Recorder(Hz(notes[i]), 0.24f), 0.6f);
            s.at(t, Pluck(Hz(notes[i] - 12), 0.8f, 0.4f, 20u + i), 0.45f);
        }
        for (float m : {50.0f, 53.0f, 57.0f}) s.at(1.12f, Pad(Hz(m), 0.7f), 0.35f);
        s.at(1.12f, Recorder(Hz(62), 0.9f), 0.6f);
        s.at(1.12f, Pluck(Hz(38), 1.4f, 0.3f, 29u), 0.5f);
    });
}

// A bright fanfare in C major, ending on a ringing chord.
engine::ClipRef LevelCompleteSound() {
    return Lazy("levelCompleteSound", 2.0f, 0.85f, [](Sketch& s) {
        const float run[] = {67, 72, 76, 79};
        for (int i = 0; i < 4; ++i) s.at(0.13f * i, Horn(Hz(run[i]), 0.11f), 0.5f);
        for (float m : {60.0f, 64.0f, 67.0f, 72.0f}) s.at(0.55f, Horn(Hz(m), 1.0f), 0.32f);
        s.at(0.55f, Bell(Hz(84), 1.5f), 0.25f);
        s.at(0.55f, Tabor(0.4f, 90.0f, 31u), 0.5f);
        for (float m : {48.0f, 55.0f}) s.at(0.55f, Pluck(Hz(m), 1.6f, 0.5f, 32u), 0.5f);
    });
}

// Two chimes rising a fifth.
engine::ClipRef ItemCollectSound() {
    return Lazy("itemCollectSound", 0.62f, 0.75f, [](Sketch& s) {
        s.at(0, Bell(Hz(88), 0.45f), 0.6f);
        s.at(0.08f, Bell(Hz(95), 0.5f), 0.6f);
    });
}

// Something landing on stone, with a small metal clink.
engine::ClipRef ItemDropSound() {
    return Lazy("itemDropSound", 0.4f, 0.75f, [](Sketch& s) {
        s.at(0, Tabor(0.25f, 75.0f, 41u), 0.8f);
        s.at(0.03f, Bell(Hz(81), 0.3f), 0.3f);
        s.at(0.09f, Bell(Hz(86), 0.22f), 0.15f);
    });
}

// A soft quill tick for each typed letter.
engine::ClipRef LetterTypingSound() {
    return Lazy("letterTypingSound", 0.03f, 0.5f, [](Sketch& s) {
        s.at(0, Click(3400.0f, 0.025f, 2.0f, 51u), 1.0f);
    });
}

// A drum stroke under a bell: ready.
engine::ClipRef GameReadySound() {
    return Lazy("gameReadySound", 0.7f, 0.8f, [](Sketch& s) {
        s.at(0, Tabor(0.35f, 85.0f, 61u), 0.8f);
        s.at(0, Bell(Hz(84), 0.65f), 0.45f);
        s.at(0, Horn(Hz(60), 0.2f), 0.25f);
    });
}

// The wheel's ratchet: clicks coming closer together as it picks up speed.
engine::ClipRef SpinTableStartSound() {
    return Lazy("spinTableStartSound", 1.35f, 0.85f, [](Sketch& s) {
        float t = 0, gap = 0.095f;
        uint32_t seed = 70;
        while (t < 1.3f) {
            const float tooth = 2500.0f + 150.0f * static_cast<float>(seed % 3);
            s.at(t, Click(tooth, 0.022f, 4.0f, seed), 0.8f);
            s.at(t, Click(700.0f, 0.03f, 2.0f, seed + 1), 0.35f);
            seed += 2;
            t += gap;
            gap = std::max(0.035f, gap * 0.93f);
        }
    });
}

// A crowd's cheer with a bright chord.
engine::ClipRef SpinCheeringSound() {
    const float seconds = 2.2f;
    return Lazy("spinCheeringSound", seconds, 0.8f, [seconds](Sketch& s) {
        Buffer crowd(Samples(seconds), 0.0f);
        Noise noise(81u);
        // Several voices, each a band of noise that swells at its own pace.
        const float centres[] = {700.0f, 1100.0f, 1600.0f, 2300.0f};
        for (int v = 0; v < 4; ++v) {
            BandPass bp(centres[v], 1.1f);
            Noise wobble(90u + v);
            LowPass slow;
            for (size_t i = 0; i < crowd.size(); ++i) {
                float t = static_cast<float>(i) / kRate;
                float env = std::min(1.0f, t / 0.15f) * std::exp(-std::max(0.0f, t - 0.5f) / 0.6f);
                float swell = 0.6f + 0.8f * std::fabs(slow.process(wobble.next(), 6.0f + v)) * 8.0f;
                crowd[i] += bp.process(noise.next()) * env * swell;
            }
        }
        s.at(0, crowd, 1.2f);
        for (float m : {67.0f, 71.0f, 74.0f, 79.0f}) s.at(0.08f, Horn(Hz(m), 0.6f), 0.18f);
        s.at(0.08f, Bell(Hz(91), 1.2f), 0.2f);
    });
}

// A springy hop upward, with a pluck where it lands.
engine::ClipRef SpinHopSound() {
    return Lazy("spinHopSound", 0.45f, 0.75f, [](Sketch& s) {
        s.at(0, Sweep(320.0f, 960.0f, 0.22f, 0.08f), 0.7f);
        s.at(0.16f, Pluck(Hz(79), 0.28f, 0.6f, 95u), 0.5f);
    });
}

// Three sinking horn notes: not this time.
engine::ClipRef SpinFailureSound() {
    return Lazy("spinFailureSound", 1.7f, 0.75f, [](Sketch& s) {
        s.at(0, Horn(Hz(63), 0.28f), 0.5f);
        s.at(0.34f, Horn(Hz(62), 0.28f), 0.5f);
        s.at(0.68f, Horn(Hz(61), 0.75f), 0.5f);
        s.at(0.68f, Pluck(Hz(37), 0.9f, 0.3f, 105u), 0.4f);
    });
}

// A cascade of coins.
engine::ClipRef SpinCoinsCollectionSound() {
    return Lazy("spinCoinsCollectionSound", 1.3f, 0.8f, [](Sketch& s) {
        const float pitches[] = {84, 91, 88, 96, 93, 100, 96, 103, 98};
        Noise when(111u);
        float t = 0;
        for (float m : pitches) {
            s.at(t, Bell(Hz(m), 0.4f), 0.45f);
            s.at(t, Click(5200.0f, 0.015f, 3.0f, static_cast<uint32_t>(m)), 0.25f);
            t += 0.085f + 0.02f * when.next();
        }
    });
}

// The fight's blows, played as each burst of sparks appears (FightSounds).
// A cut that gets through: a dull thud under a short hiss of the blade.
engine::ClipRef HitSound() {
    return Lazy("hitSound", 0.28f, 0.8f, [](Sketch& s) {
        s.at(0, Tabor(0.22f, 70.0f, 41u), 0.9f);
        s.at(0, Click(2600.0f, 0.09f, 1.5f, 42u), 0.45f);
        s.at(0.004f, Sweep(180.0f, 90.0f, 0.14f, 0.05f), 0.5f);
    });
}

// Steel on steel: a bright clang that rings a little.
engine::ClipRef BlockSound() {
    return Lazy("blockSound", 0.5f, 0.75f, [](Sketch& s) {
        s.at(0, Click(3400.0f, 0.05f, 6.0f, 43u), 0.7f);
        s.at(0, Bell(Hz(86), 0.42f), 0.45f);
        s.at(0, Bell(Hz(91.5f), 0.3f), 0.3f);
    });
}

// A strong or last blow: a deeper, longer thud.
engine::ClipRef HeavySound() {
    return Lazy("heavySound", 0.45f, 0.9f, [](Sketch& s) {
        s.at(0, Tabor(0.4f, 52.0f, 44u), 1.0f);
        s.at(0, Click(1800.0f, 0.12f, 1.2f, 45u), 0.5f);
        s.at(0.006f, Sweep(140.0f, 55.0f, 0.3f, 0.1f), 0.6f);
    });
}

// A blow turned aside at the last moment: a high ringing clash.
engine::ClipRef ParrySound() {
    return Lazy("parrySound", 0.8f, 0.85f, [](Sketch& s) {
        s.at(0, Click(4200.0f, 0.06f, 8.0f, 46u), 0.8f);
        s.at(0, Bell(Hz(93), 0.75f), 0.55f);
        s.at(0.01f, Bell(Hz(100), 0.6f), 0.35f);
        s.at(0, Bell(Hz(81), 0.5f), 0.3f);
    });
}

}  // namespace content::clips
