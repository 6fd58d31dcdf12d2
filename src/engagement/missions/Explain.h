// What a mission asks for, in words. The English text identifies the mission and is the key of its UI text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vx {

// A default text stays in place for a language that a mission's JSON leaves out, since
// Mission::Parse overwrites just the fields it finds.
struct Explain {
  std::string English = "HOW_TO_COMPLETE_MISSION_English";
  std::string Spanish = "HOW_TO_COMPLETE_MISSION_Spanish";
  std::string Portuguese = "HOW_TO_COMPLETE_MISSION_Protuguese";
  std::string German = "HOW_TO_COMPLETE_MISSION_German";
  std::string French = "HOW_TO_COMPLETE_MISSION_French";
  std::string Italian = "HOW_TO_COMPLETE_MISSION_Italian";
  std::string Dutch = "HOW_TO_COMPLETE_MISSION_Dutch";
  std::string Russian = "HOW_TO_COMPLETE_MISSION_Russian";

  // Serves both GetExplain and the JSON code in Mission.cpp, where each name becomes a key under
  // "explain". A new language needs a member and an entry here, and the 8 raised to match.
  static constexpr std::array<std::pair<const char*, std::string Explain::*>, 8> kFields{{
      {"English", &Explain::English},
      {"Spanish", &Explain::Spanish},
      {"Portuguese", &Explain::Portuguese},
      {"German", &Explain::German},
      {"French", &Explain::French},
      {"Italian", &Explain::Italian},
      {"Dutch", &Explain::Dutch},
      {"Russian", &Explain::Russian},
  }};

  // The name has to match exactly, case included: "German" finds its text, "german" gets nothing.
  std::optional<std::string> GetExplain(std::string_view lang) const {
    for (const auto& [name, field] : kFields) {
      if (name == lang) return this->*field;
    }
    return std::nullopt;
  }
};

}  // namespace vx
