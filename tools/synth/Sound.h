// A sound effect or a piece of music, written as lines of notes, and its mixing into samples.
#pragma once

#include <string_view>
#include <vector>

#include "Voice.h"

namespace vx {

struct Sound {
  /// What one voice plays.
  struct Line {
    const Voice& voice;
    double gain;
    double step;  ///< Seconds from one word of `notes` to the next.
    double ring;  ///< Seconds that each note lasts.
    /// Words: a note ("C4", "F#5"), a chord ("C4+E4+G4") or a rest ("."). A bar line ("|") takes no time.
    std::string_view notes;
  };

  std::string_view name;
  double peak;  ///< The level of the loudest sample.
  double room;  ///< How much reverberation is added.
  std::vector<Line> lines;
  double loop = 0;  ///< Seconds after which it repeats, or 0 when it plays once.

  /// Throws `std::invalid_argument` for a word that is no note.
  Samples Render() const;
};

}  // namespace vx
