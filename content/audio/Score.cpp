/*
 * Turns short text scores into audio. The writing methods parse their text at once and append
 * notes, timed in beats, to one shared list; render() later turns that list into samples without
 * changing it. Chord tones are resolved to pitches as they are written, so chords() has to come
 * before arpeggio(), bass() and held(). Malformed numbers and missing lengths throw.
 */
#include "content/audio/Score.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace content::synth {

namespace {

// Bar lines become spaces, so "1 | 2" reads the same as "1 2"; blank text gives an empty list.
std::vector<std::string> Tokens(std::string_view text) {
    std::string spaced(text);
    for (char& c : spaced)
        if (c == '|') c = ' ';
    std::vector<std::string> out;
    std::istringstream in(spaced);
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

// The scores are written in this file's sibling; a typo there is a build-time
// mistake of ours, so it stops loudly rather than playing a wrong note.
double Number(const std::string& s) {
    size_t used = 0;
    double v = std::stod(s, &used);
    // stod stops quietly at the first character it can't use, so "1.5x" would pass as 1.5 without
    // this check.
    if (used != s.size()) throw std::invalid_argument("score: bad number '" + s + "'");
    return v;
}

// Rounds down for a positive b, where plain division rounds towards zero: -1 / 7 is 0, but this
// gives -1.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

Score::Score(int rootMidi, Mode mode, float bpm, int beatsPerBar, int bars)
    : root_(rootMidi), mode_(mode), bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars) {}

void Score::chords(std::string_view degrees) {
    chords_.clear();
    for (auto& t : Tokens(degrees)) chords_.push_back(static_cast<int>(Number(t)));
    // chordAt() takes a remainder by the list's size, so the list must never be empty.
    if (chords_.empty()) chords_.push_back(1);
}

// With root 62 in Dorian at octave 0, degree 8 has index 7, so octave 1 and step 0: 74. Degree 0
// has index -1, so octave -1 and step 6: 62 - 12 + 10 = 60.
int Score::degreeMidi(int degree, int octave) const {
    int idx = degree - 1;
    int oct = FloorDiv(idx, 7);
    int step = idx - oct * 7;
    return root_ + 12 * (oct + octave) + mode_[static_cast<size_t>(step)];
}

int Score::chordAt(int bar) const { return chords_[static_cast<size_t>(bar) % chords_.size()]; }

int Score::chordTone(int bar, int tone, int octave) const {
    // Stacked thirds inside the mode: tone 0 root, 1 third, 2 fifth, 3 octave, 4 tenth.
    static constexpr std::array<int, 5> kSteps = {0, 2, 4, 7, 9};
    // The steps are added as degrees, not semitones, so the mode decides whether a third is major
    // or minor.
    return degreeMidi(chordAt(bar) + kSteps[static_cast<size_t>(tone) % kSteps.size()], octave);
}

void Score::line(Voice voice, int octave, float gain, std::string_view tokens) {
    std::vector<Note> once;
    double beat = 0;
    for (auto& t : Tokens(tokens)) {
        size_t colon = t.find(':');
        if (colon == std::string::npos) throw std::invalid_argument("score: token without length '" + t + "'");
        double beats = Number(t.substr(colon + 1));
        std::string pitch = t.substr(0, colon);
        // A rest adds no note but still moves the beat on; notes joined by '+' share one start and
        // length.
        if (pitch != "r") {
            std::istringstream parts(pitch);
            std::string d;
            while (std::getline(parts, d, '+'))
                once.push_back({voice, beat, beats, degreeMidi(static_cast<int>(Number(d)), octave), gain});
        }
        beat += beats;
    }
    // A phrase with no length would never advance the loop below.
    if (beat <= 0) return;
    // A 16-beat phrase in a 64-beat track starts at 0, 16, 32 and 48. Notes starting past the end
    // are dropped; one that starts in time keeps its full length.
    for (double start = 0; start < totalBeats(); start += beat)
        for (const Note& n : once)
            if (start + n.beat < totalBeats()) notes_.push_back({n.voice, start + n.beat, n.beats, n.midi, n.gain});
}

void Score::arpeggio(Voice voice, int octave, float gain, std::string_view tones) {
    auto steps = Tokens(tones);
    if (steps.empty()) return;
    // Eight tones in a bar of 4 beats last half a beat each.
    double step = static_cast<double>(beatsPerBar_) / static_cast<double>(steps.size());
    for (int bar = 0; bar < bars_; ++bar)
        for (size_t i = 0; i < steps.size(); ++i) {
            // Down-beats a touch louder, as a player would.
            float accent = i == 0 ? 1.0f : (i % 2 == 0 ? 0.85f : 0.7f);
            notes_.push_back({voice, bar * beatsPerBar_ + i * step, step,
                              chordTone(bar, static_cast<int>(Number(steps[i])), octave), gain * accent});
        }
}

void Score::bass(Voice voice, int octave, float gain, std::string_view tonesAndBeats) {
    auto steps = Tokens(tonesAndBeats);
    for (int bar = 0; bar < bars_; ++bar) {
        // The beat restarts with each bar, so the lengths should add up to one bar: less leaves a
        // gap, more runs into the next.
        double beat = 0;
        for (auto& t : steps) {
            size_t colon = t.find(':');
            if (colon == std::string::npos) throw std::invalid_argument("score: bass step without length '" + t + "'");
            double beats = Number(t.substr(colon + 1));
            std::string tone = t.substr(0, colon);
            if (tone != "r")
                notes_.push_back({voice, bar * beatsPerBar_ + beat, beats,
                                  chordTone(bar, static_cast<int>(Number(tone)), octave), gain});
            beat += beats;
        }
    }
}

void Score::held(Voice voice, int octave, float gain) {
    for (int bar = 0; bar < bars_; ++bar)
        for (int tone = 0; tone < 3; ++tone)
            notes_.push_back({voice, static_cast<double>(bar * beatsPerBar_), static_cast<double>(beatsPerBar_),
                              chordTone(bar, tone, octave), gain});
}

// The pattern isn't split into tokens: each character takes a step, so a space or bar line would
// count as a rest.
void Score::drums(float gain, std::string_view steps) {
    if (steps.empty()) return;
    double step = static_cast<double>(beatsPerBar_) / static_cast<double>(steps.size());
    for (int bar = 0; bar < bars_; ++bar)
        for (size_t i = 0; i < steps.size(); ++i) {
            char c = steps[i];
            // The pitch -1 marks a drum; render() then ignores the voice given here.
            if (c == 'X' || c == 'x')
                notes_.push_back({Voice::Lute, bar * beatsPerBar_ + i * step, step, -1, gain * (c == 'X' ? 1.0f : 0.55f)});
        }
}

// 12 bars of 4 at 84 bpm are 48 * 60 / 84, about 34.3 seconds.
double Score::seconds() const { return totalBeats() * 60.0 / bpm_; }

Buffer Score::render(float roomWet) const {
    const double secondsPerBeat = 60.0 / bpm_;
    Buffer out(Samples(seconds()), 0.0f);
    // The same note at the same length sounds the same: render it once.
    std::map<std::tuple<int, int, long>, Buffer> cache;
    // The fixed seed makes each render of the same score identical. Values are drawn in note
    // order, so adding or moving a note changes the looseness of those after it.
    Noise humanise(0xC0FFEEu);
    for (const Note& n : notes_) {
        float hold = static_cast<float>(n.beats * secondsPerBeat);
        long holdMs = std::lround(hold * 1000.0f);
        // Drums share one voice number, and lengths are compared in whole milliseconds so that
        // tiny float differences don't split the cache.
        auto key = std::make_tuple(n.midi < 0 ? -1 : static_cast<int>(n.voice), n.midi, holdMs);
        auto it = cache.find(key);
        if (it == cache.end()) {
            float hz = MidiHz(static_cast<float>(n.midi));
            Buffer b;
            if (n.midi < 0) {
                b = Tabor(0.32f, 95.0f, 77u);
            } else {
                // Plucked voices get extra time to ring: a lute note held 0.24 s is asked for 1 s,
                // since 0.84 is below the minimum. Recorder, viol and horn are asked for a little
                // less than the written length.
                switch (n.voice) {
                    case Voice::Lute: b = Pluck(hz, std::max(1.0f, hold + 0.6f), 0.45f, static_cast<uint32_t>(n.midi)); break;
                    case Voice::Harp: b = Pluck(hz, std::max(2.2f, hold + 1.5f), 0.7f, static_cast<uint32_t>(n.midi) + 99u); break;
                    case Voice::Recorder: b = Recorder(hz, hold * 0.92f); break;
                    case Voice::Viol: b = Viol(hz, hold * 0.95f); break;
                    case Voice::Pad: b = Pad(hz, hold); break;
                    case Voice::Horn: b = Horn(hz, hold * 0.9f); break;
                }
            }
            it = cache.emplace(key, std::move(b)).first;
        }
        // A few milliseconds of looseness and a little loudness change keep the lines alive.
        double jitter = n.midi < 0 ? 0.0 : humanise.next() * 0.006;
        // Jitter must not move a note on the first beat to before the start of the buffer.
        double at = std::max(0.0, n.beat * secondsPerBeat + jitter);
        float gain = n.gain * (1.0f + 0.08f * humanise.next());
        // The last argument wraps tails past the end round to the start, which keeps the loop
        // seamless.
        MixInto(out, it->second, Samples(at), gain, true);
    }
    Room(out, roomWet, true);
    // Levelling comes last because the mixed notes and the room both change the peak.
    Normalize(out, 0.8f);
    return out;
}

}  // namespace content::synth
