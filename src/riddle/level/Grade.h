// How well a level was solved.
#pragma once

#include <optional>

namespace vx {

enum class Grade { Excellent, Great, Good };

constexpr Grade GradeForTime(float seconds) {
  return seconds <= 40 ? Grade::Excellent : seconds <= 100 ? Grade::Great : Grade::Good;
}

/// Nothing for a multiple-choice level that was lost.
constexpr std::optional<Grade> GradeForWrongChoices(int wrongCount) {
  return wrongCount >= 0 && wrongCount <= 2 ? std::optional(static_cast<Grade>(wrongCount)) : std::nullopt;
}

/// Says the grade aloud. There is only an English voice.
void PlayVoice(Grade grade);

}  // namespace vx
