// The five music tracks: small pieces for lute, recorder, viol, horn and frame
// drum in the old church modes. Degrees count from the mode's root (1), with 8
// the octave above; see Score.h for the notation.
#include <memory>

#include "content/audio/GameAudio.h"
#include "content/audio/Score.h"

namespace content::clips {

namespace {
using synth::Score;
using synth::Voice;

// The track is exactly its bars long; it is rendered only when made (GameAudio.h).
engine::ClipRef Finish(const char* name, const Score& score, float room) {
    return std::make_shared<engine::AudioClip>(name, synth::kRate, synth::Samples(score.seconds()),
                                               [score, room] { return score.render(room); });
}
}  // namespace

// D dorian, an unhurried hall dance: 12 bars of 4 at 84 bpm, about 34 s.
engine::ClipRef MainMenuMusic() {
    Score s(62, synth::kDorian, 84.0f, 4, 12);
    s.chords("1 7 4 1 | 3 7 4 5 | 1 7 5 1");
    s.line(Voice::Recorder, 1, 0.55f,
           "5:1.5 6:.5 5:1 3:1 | 4:1 2:.5 4:.5 7:2 | 8:1 6:1 4:1 6:1 | 5:3 r:1 |"
           "3:1 5:1 7:1 8:.5 7:.5 | 9:1.5 8:.5 7:1 4:1 | 6:1 8:1 6:.5 5:.5 4:1 | 5:2 r:.5 5:.5 6:.5 7:.5 |"
           "8:2 10:1 8:1 | 7:1 9:1 11:1 9:1 | 9:1.5 8:.5 7:1 5:1 | 8:3 r:1");
    s.arpeggio(Voice::Lute, -1, 0.5f, "0 2 3 2 1 2 3 2");
    s.bass(Voice::Viol, -2, 0.45f, "0:2 2:2");
    s.drums(0.22f, "X...x.x.");
    return Finish("mainMenuMusic", s, 0.3f);
}

// A aeolian, slow and hushed for the story: 8 bars of 4 at 66 bpm, about 29 s.
engine::ClipRef CutSceneMusic() {
    Score s(57, synth::kAeolian, 66.0f, 4, 8);
    s.chords("1 6 3 7 | 1 4 6 5");
    s.held(Voice::Pad, 0, 0.22f);
    s.arpeggio(Voice::Harp, 0, 0.45f, "0 1 2 3 4 3 2 1");
    s.line(Voice::Recorder, 1, 0.45f,
           "5:3 4:.5 3:.5 | 1:2 3:2 | 5:1 7:1 5:2 | 4:3 r:1 |"
           "1:1 3:1 5:2 | 6:2 4:1 3:1 | 3:2 1:1 2:1 | 5:4");
    s.bass(Voice::Viol, -2, 0.4f, "0:4");
    return Finish("cutSceneMusic", s, 0.45f);
}

// E phrygian, driving: 16 bars of 4 at 126 bpm, about 30 s.
engine::ClipRef GamePlayMusic01() {
    Score s(52, synth::kPhrygian, 126.0f, 4, 16);
    s.chords("1 2 1 7 | 1 2 3 2");
    s.line(Voice::Horn, 1, 0.42f,
           "1:.5 1:.5 5:1 3:.5 2:.5 1:1 | 2:1 4:1 6:1.5 5:.5 | 5:1 3:1 1:2 | 4:1 2:1 0:2 |"
           "8:1 7:.5 6:.5 5:1 3:1 | 6:1 4:1 2:1 4:1 | 3:1 5:1 7:1 5:1 | 4:1 2:1 2:2 |"
           "8:1.5 8:.5 10:1 8:1 | 9:1.5 8:.5 6:2 | 8:1 5:1 8:1 10:1 | 11:2 9:1 7:1 |"
           "8:.5 7:.5 8:.5 7:.5 5:1 3:1 | 4:1 6:1 9:2 | 7:1 5:1 3:1 5:1 | 2:2 1:2");
    s.arpeggio(Voice::Lute, 0, 0.38f, "0 2 3 2 0 2 3 2");
    s.bass(Voice::Viol, -1, 0.5f, "0:.5 0:.5 0:.5 0:.5 0:.5 0:.5 2:.5 0:.5");
    s.drums(0.5f, "X.x.X.xx");
    return Finish("gamePlayMusic01", s, 0.22f);
}

// G mixolydian, a galloping jig: 16 bars of 6 at 240 bpm, 24 s.
engine::ClipRef GamePlayMusic02() {
    Score s(55, synth::kMixolydian, 240.0f, 6, 16);
    s.chords("1 7 1 4 | 1 7 4 1");
    s.line(Voice::Recorder, 1, 0.5f,
           "5:2 3:1 1:2 3:1 | 2:2 4:1 7:2 4:1 | 5:1 6:1 5:1 3:2 1:1 | 4:2 6:1 8:3 |"
           "8:2 7:1 5:2 3:1 | 7:2 4:1 2:3 | 6:1 5:1 4:1 3:1 2:1 4:1 | 1:3 5:2 r:1 |"
           "8:1 9:1 10:1 8:2 5:1 | 7:1 9:1 11:1 9:2 7:1 | 8:2 10:1 12:2 10:1 | 11:2 10:1 8:3 |"
           "10:1 8:1 5:1 8:2 10:1 | 9:2 7:1 4:3 | 6:2 8:1 6:1 5:1 4:1 | 5:3 1:3");
    s.arpeggio(Voice::Lute, 0, 0.4f, "0 2 1 3 2 1");
    s.bass(Voice::Viol, -2, 0.45f, "0:3 2:3");
    s.drums(0.42f, "X..x..");
    return Finish("gamePlayMusic02", s, 0.25f);
}

// C aeolian, a march to the gate: 16 bars of 4 at 112 bpm, about 34 s.
engine::ClipRef GamePlayMusic03() {
    Score s(48, synth::kAeolian, 112.0f, 4, 16);
    s.chords("1 6 3 7 | 6 4 5 1");
    s.line(Voice::Horn, 1, 0.42f,
           "1:1 3:1 5:1.5 5:.5 | 6:1 5:.5 6:.5 8:2 | 7:1 5:1 3:1 5:1 | 4:2 2:2 |"
           "3:1 6:1 8:1.5 6:.5 | 8:1 6:1 4:2 | 5:1 7:1 9:1 7:1 | 8:3 r:1 |"
           "8:1.5 8:.5 10:1 8:1 | 10:1 8:1 6:2 | 10:1.5 9:.5 10:1 12:1 | 11:2 9:2 |"
           "8:1 10:1 13:2 | 11:1 10:.5 8:.5 6:2 | 9:1 7:1 5:1 2:1 | 1:3 r:1");
    s.held(Voice::Pad, 0, 0.14f);
    s.arpeggio(Voice::Lute, 0, 0.3f, "0 1 2 1 0 1 2 1");
    s.bass(Voice::Viol, -1, 0.5f, "0:1 0:1 2:1 0:1");
    s.drums(0.5f, "X.x.X.xx");
    return Finish("gamePlayMusic03", s, 0.22f);
}

}  // namespace content::clips
