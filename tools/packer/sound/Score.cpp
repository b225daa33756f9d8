/*
 * Turns a parsed entry into one buffer of samples. playScore builds a Track from each body line,
 * lets each mix its notes into one growing buffer, then adds the echo, folds what overhangs a loop
 * back onto its start and scales the result. That order matters: the echo's tail must exist before
 * the fold, and the fold can change the peak that the scaling measures.
 */
#include "packer/sound/Score.h"

#include <algorithm>
#include <cmath>

#include "packer/core/Support.h"
#include "packer/sound/vorbis/PortableMath.h"

namespace packer {
namespace {

constexpr double kLongestSeconds = 180;

// Rounds to the nearest sample. `seconds` must not be negative, or the cast would give a huge
// count; mixInto clamps "at" to keep to this.
size_t toSamples(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

// The fallback goes unchecked, so a caller can pass 0 for an option that may be left out.
double positive(const Line& line, const std::string& name, double fallback) {
    const double value = line.number(name, fallback);
    if (value <= 0 && line.options.contains(name)) throw Mistake(line.place, "{} must be above 0", name);
    return value;
}

/// Reads hertz, a name such as C#4 or Bb2, or x for the instrument's own pitch.
double readPitch(std::string_view text, const Place& place) {
    if (text == "x") return 0;
    if (const auto hertz = parseNumber(text); hertz && *hertz > 0) return *hertz;
    // A letter's index is its distance above C in semitones; the dots hold the places of the
    // sharps and flats.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    const bool altered = text.size() == 3 && (text[1] == '#' || text[1] == 'b');
    if (text.size() != (altered ? 3u : 2u) || text[0] < 'A' || text[0] > 'G' || text.back() < '0' ||
        text.back() > '9') {
        throw Mistake(place, "\"{}\" is not a note", text);
    }
    const int alteration = !altered ? 0 : text[1] == '#' ? 1 : -1;
    // A has index 9, so C#4 is 0 - 9 + 1 + 0 = -8, about 277.2 Hz, and Bb2 is 11 - 9 - 1 - 24 =
    // -23, about 116.5 Hz.
    const int fromA4 = static_cast<int>(kOctave.find(text[0])) - 9 + alteration + 12 * (text.back() - '4');
    return 440 * portable_pow(2, fromA4 / 12.0);
}

class Track {
public:
    Track(const Line& line, double beat, double transposition)
        : line_(line), beat_(beat), transposition_(transposition) {
        line.allowOptions({"step", "at", "length", "attack", "volume"});
        line.word(1, "an instrument and its notes");
        // Bar lines are dropped before the steps are counted, so they take no time.
        std::copy_if(line.words.begin() + 1, line.words.end(), std::back_inserter(steps_),
                     [](const std::string& word) { return word != "|"; });
        step_ = positive(line, "step", 1) * beat;
        if (steps_.empty() || seconds() + positive(line, "length", 0) * beat > kLongestSeconds) {
            throw Mistake(line.place, "a track needs a note, and lasts at most {} seconds", kLongestSeconds);
        }
    }

    double seconds() const { return step_ * static_cast<double>(steps_.size()); }

    /// Plays it once from `start`, in seconds.
    void mixInto(Samples& mix, double start) {
        start += std::max(0.0, line_.number("at", 0)) * beat_;
        const auto volume = static_cast<float>(line_.number("volume", 1));
        for (size_t i = 0; i < steps_.size(); ++i) {
            if (steps_[i] == "." || steps_[i] == "-") continue;
            // Each "-" holds the note before it one step longer: "C4 - - ." gives 3. After a rest
            // it is as silent as the rest.
            int held = 1;
            while (i + held < steps_.size() && steps_[i + held] == "-") ++held;
            const size_t offset = toSamples(start + static_cast<double>(i) * step_);
            for (const std::string& name : split(steps_[i], '+')) {
                const Samples& samples = note(name, held);
                mix.resize(std::max(mix.size(), offset + samples.size()));
                for (size_t n = 0; n < samples.size(); ++n) mix[offset + n] += samples[n] * volume;
            }
        }
    }

private:
    const Samples& note(const std::string& name, int held) {
        // An empty entry means not played yet. `held` belongs in the key because the default
        // length depends on it.
        Samples& samples = played_[{name, held}];
        if (!samples.empty()) return samples;
        const std::vector<std::string> glide = split(name, '>');
        const Note note{readPitch(glide.front(), line_.place) * transposition_,
                        readPitch(glide.back(), line_.place) * transposition_,
                        line_.number("length", held * step_ / beat_) * beat_, line_.number("attack", 0) * beat_};
        return samples = playNote(line_.words[0], note, line_.place);
    }

    const Line& line_;
    double beat_;
    double transposition_;
    double step_ = 0;
    std::vector<std::string> steps_;
    std::map<std::pair<std::string, int>, Samples> played_;
};

// Reads the buffer that it also writes, so each echo is echoed in turn, duller through the running
// average and weaker by `strength`, which must stay below 1 for the echoes to die away.
void addEcho(Samples& mix, size_t delay, double strength) {
    constexpr size_t kRepeats = 5;
    mix.resize(mix.size() + delay * kRepeats);
    double muffled = 0;
    for (size_t i = delay; i < mix.size(); ++i) {
        muffled += (mix[i - delay] - muffled) * 0.4;
        mix[i] += static_cast<float>(muffled * strength);
    }
}

void normalise(Samples& mix, double peak) {
    // The floor keeps a silent mix from dividing by zero.
    float loudest = 1e-6f;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : mix) sample *= static_cast<float>(peak) / loudest;
}

}  // namespace

Samples playScore(const Entry& score, bool loops) {
    constexpr double kHeadroom = 0.7;
    score.allowOptions({"tempo", "pitch", "echo", "volume"});
    if (score.body.empty()) throw Mistake(score.place, "expected a preset, or tracks on indented lines");
    const double beat = 60 / positive(score, "tempo", 60);
    std::vector<Track> tracks;
    for (const Line& line : score.body) tracks.emplace_back(line, beat, portable_pow(2, score.number("pitch", 0) / 12));
    const double seconds = std::ranges::max_element(tracks, {}, &Track::seconds)->seconds();

    Samples mix;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const double repeats = loops ? seconds / tracks[i].seconds() : 1;
        // A 4-beat track fits a 16-beat loop 4 times; a 6-beat one gives 2.67 and is refused. The
        // tolerance absorbs the rounding of the division.
        if (std::abs(repeats - std::round(repeats)) > 1e-6) {
            throw Mistake(score.body[i].place, "this track's {:g} beats do not divide the loop's {:g}",
                          tracks[i].seconds() / beat, seconds / beat);
        }
        for (int n = 0; n < std::lround(repeats); ++n) tracks[i].mixInto(mix, n * tracks[i].seconds());
    }
    if (const double echo = score.number("echo", 0); echo > 0) {
        addEcho(mix, toSamples(score.words[0] == "music" ? beat * 0.75 : 0.09), std::min(echo, 0.6));
    }
    if (loops) {
        const size_t length = std::max<size_t>(1, toSamples(seconds));
        // With a length of 100, samples 100 and 200 both land on 0. A mix shorter than the loop is
        // padded with silence by the resize.
        for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
        mix.resize(length);
    }
    // Volume 1 peaks at 0.7, and the cap of 1.4 at 0.98, just under full scale.
    normalise(mix, kHeadroom * std::min(1.4, score.number("volume", 1)));
    return mix;
}

}  // namespace packer
