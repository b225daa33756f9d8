// The synthesiser's instruments: each turns one note into samples.
#pragma once

#include <string>
#include <vector>

#include "packer/core/Mistake.h"

namespace packer {

constexpr int kSampleRate = 32000;

using Samples = std::vector<float>;

struct Note {
    double startPitch = 0;  ///< Hertz; 0 for the instrument's own, as drums have.
    double endPitch = 0;    ///< The pitch glides to this.
    double seconds = 0;     ///< How long it is held; the instrument rings on a little.
    double attack = 0;      ///< Seconds to swell; 0 for the instrument's own.
};

/// An unknown instrument is a mistake at `place`.
Samples playNote(const std::string& instrument, const Note& note, const Place& place);

}  // namespace packer
