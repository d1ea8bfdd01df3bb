#pragma once
// A tiny composer for the music: a key and mode, a tempo, a chord per bar, and
// lines written as scale degrees. Each line loops over the track's bars, so a
// four-bar bass under a sixteen-bar tune needs only four bars of text. The
// rendered track is exactly its bars long and loops without a seam: note tails
// past the end ring on at the start.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/audio/Synth.h"

namespace content::synth {

using Mode = std::array<int, 7>;  // semitones above the root of the seven degrees
inline constexpr Mode kIonian = {0, 2, 4, 5, 7, 9, 11};
inline constexpr Mode kDorian = {0, 2, 3, 5, 7, 9, 10};
inline constexpr Mode kPhrygian = {0, 1, 3, 5, 7, 8, 10};
inline constexpr Mode kMixolydian = {0, 2, 4, 5, 7, 9, 10};
inline constexpr Mode kAeolian = {0, 2, 3, 5, 7, 8, 10};

enum class Voice { Lute, Harp, Recorder, Viol, Pad, Horn };

class Score {
public:
    Score(int rootMidi, Mode mode, float bpm, int beatsPerBar, int bars);

    // One chord root degree per bar, looping: "1 7 4 1".
    void chords(std::string_view degrees);
    // A tune: "5:1.5 6:.5 | 8:2 r:2". A token is degree:beats (1 is the root,
    // 8 the octave above, 0 the degree below the root), "r" a rest, and
    // "1+3+5:4" a chord. Bar lines are for the reader.
    void line(Voice voice, int octave, float gain, std::string_view tokens);
    // Broken chords over the chord of each bar: one chord tone per step, evenly
    // through the bar ("0 2 3 2": root, fifth, octave, fifth; 1 is the third, 4 the tenth).
    void arpeggio(Voice voice, int octave, float gain, std::string_view tones);
    // Chord tones with lengths, each bar: "0:2 2:2" is the root for two beats, then the fifth.
    void bass(Voice voice, int octave, float gain, std::string_view tonesAndBeats);
    // The chord of each bar held for the whole bar (root, third, fifth).
    void held(Voice voice, int octave, float gain);
    // A frame-drum pattern for each bar, one step per character: X loud, x soft, . rest.
    void drums(float gain, std::string_view steps);

    double seconds() const;
    Buffer render(float roomWet) const;

private:
    struct Note {
        Voice voice;
        double beat, beats;
        int midi;  // -1 a drum
        float gain;
    };
    int degreeMidi(int degree, int octave) const;
    int chordAt(int bar) const;
    int chordTone(int bar, int tone, int octave) const;
    double totalBeats() const { return static_cast<double>(beatsPerBar_) * bars_; }

    int root_;
    Mode mode_;
    float bpm_;
    int beatsPerBar_;
    int bars_;
    std::vector<int> chords_{1};
    std::vector<Note> notes_;
};

}  // namespace content::synth
