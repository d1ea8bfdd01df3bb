// The guards' cues: what a guard's wind-up sounds like (a blade's bright
// glint; lower and doubled for a blow a held block will not stop).

#include "content/audio/GameAudio.h"
#include "content/audio/SoundSketch.h"
#include "content/audio/Synth.h"

namespace content::clips {

using namespace content::synth;

engine::ClipRef GuardCueSound() {
    return Lazy("guardCueSound", 0.32f, 0.55f, [](Sketch& s) {
        s.at(0, Click(6200.0f, 0.04f, 3.0f, 71u), 0.5f);
        s.at(0.005f, Bell(MidiHz(100), 0.3f), 0.6f);
        s.at(0.012f, Bell(MidiHz(107), 0.22f), 0.3f);
    });
}

engine::ClipRef HeavyCueSound() {
    return Lazy("heavyCueSound", 0.45f, 0.65f, [](Sketch& s) {
        s.at(0, Click(2600.0f, 0.05f, 2.0f, 73u), 0.6f);
        s.at(0.005f, Bell(MidiHz(84), 0.4f), 0.7f);
        s.at(0.12f, Bell(MidiHz(84), 0.32f), 0.55f);
        s.at(0.12f, Click(2600.0f, 0.04f, 2.0f, 74u), 0.4f);
    });
}

}  // namespace content::clips
