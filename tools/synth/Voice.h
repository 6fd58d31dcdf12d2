// An instrument: a few sine partials that rise and die away, with an optional puff of noise.
#pragma once

#include <vector>

namespace vx {

inline constexpr int kSampleRate = 44100;

/// Mono sound at `kSampleRate`; full scale is 1.
using Samples = std::vector<double>;

struct Voice {
  struct Partial {
    double ratio;  ///< Its frequency over the note's.
    double gain;
    double life;  ///< Its share of the note's ring; struck things lose their overtones first.
  };

  std::vector<Partial> partials;
  double attack = 0.003;  ///< Seconds to full level.
  double bend = 0;        ///< Semitones off pitch at which a note starts.
  double noise = 0;       ///< Level of the mallet's soft thud.

  /// One note that lasts `ring` seconds. It starts and ends at silence, so it never clicks.
  Samples Play(double hertz, double ring) const;
};

}  // namespace vx
