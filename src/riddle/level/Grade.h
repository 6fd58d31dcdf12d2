// How well a level was solved.
#pragma once

namespace vx {

enum class Grade { Excellent, Great, Good };

constexpr Grade GradeForTime(float seconds) {
  return seconds <= 40 ? Grade::Excellent : seconds <= 100 ? Grade::Great : Grade::Good;
}

/// Says the grade aloud. There is only an English voice.
void PlayVoice(Grade grade);

}  // namespace vx
