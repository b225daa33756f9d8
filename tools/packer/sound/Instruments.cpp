/*
 * Synthesises one note at a time from a table of instruments. playNote looks up the row and play
 * runs the sample loop: every few samples it updates pitch and filters, then oscillate makes a raw
 * wave, the filters colour it and loudness shapes it. The phase, the filters and the random
 * generator live in play and carry over from sample to sample, so samples have to be made in
 * order, but notes do not affect one another.
 */
#include "packer/sound/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "packer/sound/vorbis/PortableMath.h"

namespace packer {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// The sounds are made with the maths that the encoder uses, which gives the same bits on every processor: the same
// score then gives the same samples, and the same file, wherever the pack is made.
double tangent(double x) {
    return portable_sin(x) / portable_cos(x);
}

enum class Wave { Sine, Triangle, Square, Saw, Chorus, Bell, Keys, Noise };

struct Instrument {
    std::string_view name;
    Wave wave;
    double attack = 0.004;  ///< Seconds.
    double decay = 0;       ///< Seconds to fall to a third; 0 dies away over the note, below 0 holds.
    double release = 0.02;  ///< Seconds of ringing after the note.
    double cutoff = 0;      ///< Of the low-pass filter, in multiples of the pitch; 0 for none.
    double vibrato = 0;     ///< As a fraction of the pitch.
    double gain = 1;
    std::array<double, 2> ownPitch{440, 440};
    std::array<double, 2> formants{};  ///< The two resonances that make a vowel, in hertz.
};

// Any negative decay does the same, as loudness() only lets the sound fall when decay is above 0.
constexpr double kHolds = -1;
// Attack and release must stay above 0 in every row, because loudness() divides by both. Own
// pitches must too, since play() uses their ratio.
constexpr Instrument kInstruments[] = {
    {"sine", Wave::Sine},
    {"triangle", Wave::Triangle},
    {.name = "square", .wave = Wave::Square, .cutoff = 6, .gain = 0.5},
    {.name = "saw", .wave = Wave::Saw, .cutoff = 6, .gain = 0.7},
    {.name = "noise", .wave = Wave::Noise, .gain = 1.6},
    {.name = "bell", .wave = Wave::Bell, .attack = 0.002, .decay = 0.4, .release = 0.6, .gain = 0.7},
    {.name = "keys", .wave = Wave::Keys, .decay = 0.9, .release = 0.25, .gain = 0.7},
    {.name = "pluck", .wave = Wave::Saw, .decay = 0.2, .release = 0.15, .cutoff = 3, .gain = 0.8},
    {.name = "bass", .wave = Wave::Saw, .attack = 0.008, .decay = 0.9, .release = 0.05, .cutoff = 3.5},
    {"pad", Wave::Chorus, 0.45, kHolds, 0.7, 2.5, 0.002, 0.3},
    {"brass", Wave::Chorus, 0.03, 2, 0.15, 4, 0.003, 0.6},
    {"flute", Wave::Triangle, 0.05, 3, 0.2, 4, 0.005, 0.7},
    {.name = "kick", .wave = Wave::Sine, .attack = 0.002, .decay = 0.07, .gain = 1.5, .ownPitch = {150, 42}},
    {.name = "snare", .wave = Wave::Noise, .attack = 0.001, .decay = 0.055, .gain = 1.4, .ownPitch = {2400, 1500}},
    {.name = "hat", .wave = Wave::Noise, .attack = 0.001, .decay = 0.018, .gain = 0.35, .ownPitch = {9000, 9000}},
    {"ah", Wave::Saw, 0.025, 0.5, 0.07, 0, 0.012, 1.6, {160, 160}, {780, 1220}},
    {"eh", Wave::Saw, 0.025, 0.5, 0.07, 0, 0.012, 1.6, {160, 160}, {540, 1850}},
    {"oh", Wave::Saw, 0.025, 0.5, 0.07, 0, 0.012, 1.4, {160, 160}, {460, 820}},
};

/// A state-variable filter that stays stable at any frequency.
class Filter {
public:
    struct Bands {
        double low, middle;
    };

    void tune(double frequency, double damping) {
        // The tangent runs off to infinity at half the sample rate, so the frequency is capped at
        // 0.45 of it, 14400 Hz. A saw with cutoff 6 reaches that at a pitch of 2400 Hz.
        warp_ = tangent(std::numbers::pi * std::min(frequency / kSampleRate, 0.45));
        damping_ = damping;
    }

    Bands pass(double input) {
        // Solves for the new middle band directly instead of using the last sample's output, which
        // is what keeps the filter stable. first_ and second_ are its memory; tune() leaves them
        // alone, so it can be retuned in mid-note without a click.
        const double middle = (first_ + warp_ * (input - second_)) / (1 + warp_ * (warp_ + damping_));
        const double low = second_ + warp_ * middle;
        first_ = 2 * middle - first_;
        second_ = 2 * low - second_;
        // Multiplying by the damping brings the middle band's peak to 1, whatever its width.
        return {low, middle * damping_};
    }

private:
    double warp_ = 0, damping_ = 1, first_ = 0, second_ = 0;
};

/// A sawtooth with its jump rounded off over one sample, which would otherwise whistle.
double saw(double turns, double step) {
    const double phase = turns - std::floor(turns);
    // 1 at the jump, falling to 0 one step away on either side. With step 0.01 and phase 0.005 it
    // is 0.5, which lifts the value from -0.99 to -0.74. `step` must be above 0.
    const double nearness = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
    return 2 * phase - 1 + std::copysign(nearness * nearness, 0.5 - phase);
}

double oscillate(Wave wave, double turns, double step, double time, std::minstd_rand& random) {
    const double angle = turns * kTurn;
    switch (wave) {
        case Wave::Sine: return portable_sin(angle);
        case Wave::Triangle: return 4 * std::abs(turns - std::round(turns)) - 1;
        // Two saws half a turn apart cancel each other's slope and leave -1 or 1, with both edges
        // rounded.
        case Wave::Square: return saw(turns, step) - saw(turns + 0.5, step);
        case Wave::Saw: return saw(turns, step);
        // The two saws drift apart by 0.6% of the pitch, which at 500 Hz beats three times a
        // second. The offset of 0.3 keeps them from starting together.
        case Wave::Chorus: return 0.6 * (saw(turns * 0.997, step) + saw(turns * 1.003 + 0.3, step));
        // A second sine bends the phase of the first. At 3.5 times the pitch its overtones are out
        // of tune, as a bell's are; at the same pitch, as for Keys, they are harmonic. Either way
        // the brightness fades with time.
        case Wave::Bell: return portable_sin(angle + 1.1 * portable_exp(-time * 9) * portable_sin(angle * 3.5));
        case Wave::Keys: return portable_sin(angle + 1.3 * portable_exp(-time * 3) * portable_sin(angle));
        case Wave::Noise: break;
    }
    return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
}

double loudness(const Instrument& instrument, const Note& note, double time) {
    const double attack = note.attack > 0 ? note.attack : instrument.attack;
    // With decay 0 the time constant is a third of the note, so the level is down to about 5% (e
    // to the -3) near its end.
    const double decay = instrument.decay == 0 ? note.seconds / 3 : instrument.decay;
    const double fall = decay > 0 ? portable_exp(-std::max(0.0, time - attack) / decay) : 1;
    // Stays at 1 until the note ends, then runs to 0 over the release. Squared below, it is at a
    // quarter halfway through.
    const double ringing = std::clamp(1 - (time - note.seconds) / instrument.release, 0.0, 1.0);
    return instrument.gain * std::min(1.0, time / attack) * fall * ringing * ringing;
}

Samples play(const Instrument& instrument, const Note& note) {
    constexpr size_t kControlStep = 16;  // Pitch and filters move once in this many samples.
    constexpr double kVibratoRate = 5.3;
    constexpr double kDrumGlide = 0.1;
    const bool ownPitch = note.startPitch == 0;
    const double from = ownPitch ? instrument.ownPitch[0] : note.startPitch;
    const double to = ownPitch ? instrument.ownPitch[1] : note.endPitch;

    // Includes the release: 0.5 seconds on keys gives (0.5 + 0.25) * 32000 = 24000 samples.
    Samples samples(static_cast<size_t>((note.seconds + instrument.release) * kSampleRate));
    // Default-seeded, so every note gets the same run of noise and the output is repeatable.
    std::minstd_rand random;
    Filter filter, secondFormant;
    double turns = 0;
    double step = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        if (i % kControlStep == 0) {
            // A drum's glide takes 0.1 seconds however long the note is; other notes glide over
            // their whole length. The pitch moves by equal ratios: a kick from 150 to 42 Hz is
            // near 79 Hz halfway.
            const double glide = std::min(1.0, time / (ownPitch ? kDrumGlide : note.seconds));
            const double pitch = from * portable_pow(to / from, glide) *
                                 (1 + instrument.vibrato * portable_sin(time * kVibratoRate * kTurn));
            step = pitch / kSampleRate;
            // Formants stay at fixed frequencies while the pitch moves, which keeps the vowel
            // recognisable.
            if (instrument.formants[0] > 0) {
                filter.tune(instrument.formants[0], 0.2);
                secondFormant.tune(instrument.formants[1], 0.15);
            } else {
                // Without a cutoff the filter sits on the pitch itself. Noise relies on this, as
                // its pitch is only the centre of its band.
                filter.tune(instrument.cutoff > 0 ? pitch * instrument.cutoff : pitch, 1);
            }
        }
        // Adding up the phase, rather than multiplying time by pitch, keeps the wave unbroken when
        // the pitch changes. The first pass of the loop has already set `step`.
        double value = oscillate(instrument.wave, turns += step, step, time, random);
        // Both formants hear the same raw wave and are summed. For noise, a higher band is also a
        // wider and louder one, so it is scaled down by the root of its pitch: about 0.47 for the
        // hat at 9000 Hz, and at most 4, reached at 125 Hz and below.
        if (instrument.formants[0] > 0)
            value = filter.pass(value).middle + secondFormant.pass(value).middle;
        else if (instrument.wave == Wave::Noise)
            value = filter.pass(value).middle * std::min(4.0, 0.25 / std::sqrt(step));
        else if (instrument.cutoff > 0)
            value = filter.pass(value).low;
        samples[i] = static_cast<float>(value * loudness(instrument, note, time));
    }
    return samples;
}

}  // namespace

Samples playNote(const std::string& instrument, const Note& note, const Place& place) {
    const auto* found = std::ranges::find(kInstruments, instrument, &Instrument::name);
    if (found == std::end(kInstruments)) throw Mistake(place, "there is no instrument {}", instrument);
    return play(*found, note);
}

}  // namespace packer
