#include "Score.h"

namespace vx {
namespace {

const Voice kMarimba{.partials = {{1, 1, 1}, {2, 0.08, 0.5}, {4, 0.25, 0.25}, {9.2, 0.04, 0.1}}, .noise = 0.3};
const Voice kWoodBlock{.partials = {{1, 1, 1}, {2.4, 0.3, 0.5}}, .attack = 0.0015, .bend = 2, .noise = 0.9};
const Voice kBell{.partials = {{1, 1, 1}, {2, 0.25, 0.6}, {3, 0.08, 0.35}, {4.2, 0.05, 0.15}}};
const Voice kHarp{.partials = {{1, 1, 1}, {2, 0.4, 0.6}, {3, 0.16, 0.4}, {4, 0.06, 0.25}}, .attack = 0.008};
const Voice kBubbleUp{.partials = {{1, 1, 1}, {2, 0.15, 0.5}}, .attack = 0.005, .bend = -9};
const Voice kBubbleDown{.partials = kBubbleUp.partials, .attack = 0.005, .bend = 7};
const Voice kHorn{.partials = {{1, 1, 2}, {2, 0.55, 1.6}, {3, 0.3, 1.2}, {4, 0.14, 0.9}, {5, 0.06, 0.7}},
                  .attack = 0.02,
                  .bend = -0.6};
// The detuned partials beat slowly against the true ones, like a section of strings.
const Voice kPad{.partials = {{1, 1, 4}, {1.004, 0.4, 4}, {2, 0.2, 3}, {1.995, 0.12, 3}}, .attack = 0.9};

/// Sixteen bars at 80 beats a minute: a tune over a falling bass, then an answer that leads back to it.
Sound Music() {
  constexpr double kBar = 3;
  constexpr double kEighth = kBar / 8;
  constexpr std::string_view kTune =
      "E5 . . G5 C6 . G5 .  | D5 . . G5 B5 . G5 .  | C5 . . E5 A5 . G5 E5 | G5 . . . . . E5 G5  | "
      "A5 . . G5 F5 . A5 .  | G5 . . E5 C5 . E5 .  | F5 . E5 . D5 . C5 .  | D5 . . . . . . .    | "
      "C6 . . A5 F5 . A5 C6 | B5 . . G5 D5 . G5 A5 | B5 . . G5 E5 . D5 .  | E5 . . . . . C5 E5  | "
      "F5 . . A5 D6 . C6 .  | B5 . A5 . G5 . D5 .  | E5 . . D5 C5 . . .   | . . . . G4 . B4 D5";
  constexpr std::string_view kRipple =
      ". G3 C4 E4 G4 E4 C4 . | . G3 B3 D4 G4 D4 B3 . | . A3 C4 E4 A4 E4 C4 . | . G3 B3 E4 G4 E4 B3 . | "
      ". A3 C4 F4 A4 F4 C4 . | . G3 C4 E4 G4 E4 C4 . | . A3 D4 F4 A4 F4 D4 . | . G3 B3 D4 G4 A4 B4 . | "
      ". C4 F4 A4 . F4 A4 .  | . B3 D4 G4 . D4 G4 .  | . B3 E4 G4 . E4 G4 .  | . C4 E4 A4 B4 A4 E4 . | "
      ". D4 F4 A4 . F4 A4 .  | . B3 D4 G4 . F4 D4 .  | . G3 C4 E4 G4 E4 C4 . | . G3 C4 D4 . B3 . .";
  constexpr std::string_view kChords =
      "E4+G4 D4+G4 C4+E4 B3+E4 | A3+C4 G3+C4 A3+F4 B3+D4 | A3+F4 B3+G4 B3+G4 C4+E4 | A3+F4 B3+D4 C4+E4 D4+G4";
  constexpr std::string_view kBass = "C3 B2 A2 E2 | F2 E2 D2 G2 | F2 G2 E2 A2 | D3 G2 C3 G2";
  return {.name = "bgm",
          .peak = 0.16,
          .room = 0.8,
          .lines = {{kBell, 0.8, kEighth, 2.6, kTune},
                    {kHarp, 0.42, kEighth, 1.8, kRipple},
                    {kPad, 0.14, kBar, kBar + 0.7, kChords},
                    {kHarp, 0.6, kBar, kBar + 1.5, kBass}},
          .loop = 16 * kBar};
}

}  // namespace

std::vector<Sound> Score() {
  // Name, peak, room, then lines of: voice, gain, step, ring, notes.
  return {
      {"click", 0.4, 0, {{kWoodBlock, 1, 0, 0.07, "A5"}}},
      {"playbtnclick", 0.45, 0.15, {{kBubbleUp, 0.8, 0, 0.12, "G4"}, {kMarimba, 1, 0.06, 0.22, "G5 C6"}}},
      {"ins", 0.42, 0, {{kBubbleUp, 1, 0, 0.14, "G5"}}},
      {"outs", 0.38, 0, {{kBubbleDown, 1, 0, 0.14, "C5"}}},
      // Flying coins ring once a frame, as many at a time as the mixer lets one clip overlap itself.
      {"getcoin", 0.1, 0, {{kBell, 1, 0.025, 0.075, "G6 C7"}}},
      {"clarm", 0.36, 0, {{kHorn, 1, 0.12, 0.1, "B5 B5"}, {kWoodBlock, 0.6, 0.12, 0.05, "E6 E6"}}},
      {"fail", 0.42, 0.1, {{kHorn, 0.7, 0.14, 0.24, "D#4 C4"}, {kMarimba, 1, 0.14, 0.3, "D#4 C4"}}},
      {"triviafail",
       0.42,
       0.2,
       {{kHorn, 1, 0.18, 0.22, "G4 F#4 F4"},
        {kHorn, 0.7, 0.18, 0.7, ". . . E4+A3"},
        {kMarimba, 0.6, 0.18, 0.4, "G3 . . A3"}}},
      {"hint", 0.36, 0.5, {{kBell, 1, 0.045, 0.4, "G5 D6 G6 A6 D7"}}},
      {"speciallevel",
       0.5,
       0.6,
       {{kHarp, 1, 0.055, 0.6, "G3 D4 G4 A4 B4 D5 G5 A5"}, {kBell, 0.7, 0.15, 0.9, ". . . B5+D6 . D6+G6"}}},
      {"boxopen",
       0.5,
       0.5,
       {{kWoodBlock, 1.6, 0.08, 0.14, "G3 D4"},
        {kBell, 0.6, 0.05, 0.55, ". . . C5 E5 G5 A5 C6 E6 G6 A6 C7"},
        {kHarp, 0.5, 0.15, 1.2, ". C4+G4"}}},
      // This and the grade's jingle, which it follows at a level's end, are held to the level of the other jingles.
      {"levelclear",
       0.45,
       0.5,
       {{kMarimba, 1, 0.1, 0.45, "G4 C5 E5 G5 . E5 G5"},
        {kHorn, 0.3, 0.1, 0.9, ". . . . . . . C4+G4+C5+E5"},
        {kBell, 0.6, 0.1, 0.9, ". . . . . . . C6 E6 G6"}}},
      {"good", 0.45, 0.4, {{kMarimba, 1, 0.09, 0.35, "C5 E5"}, {kBell, 0.9, 0.09, 0.6, ". . G5"}}},
      {"great", 0.5, 0.4, {{kMarimba, 1, 0.085, 0.35, "E5 G5 A5"}, {kBell, 0.7, 0.085, 0.75, ". . . E5+C6"}}},
      {"excellent",
       0.45,
       0.5,
       {{kMarimba, 1, 0.08, 0.35, "E5 G5 C6 D6"},
        {kHorn, 0.3, 0.08, 0.7, ". . . . C5+G5"},
        {kBell, 0.7, 0.08, 0.8, ". . . . E6 G6 C7"}}},
      Music(),
  };
}

}  // namespace vx
