/*
 * Turns a recipe's text into marks in painting order. ReadRecipe reads the first thing and then
 * takes one of two ways. If a plus sign follows, it reads bare things only, and Sum chooses their
 * places and sizes. Otherwise each part between semicolons is a thing with options, which
 * ReadOption sorts into the mark itself and a Run, and Unrolled expands the two into copies or
 * letters. The words come from one Reader, which only moves forward.
 */
#include "pack/Recipe.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "pack/Content.h"
#include "platform/Strings.h"

namespace vx {
namespace {

using Kind = Mark::Kind;

/// The emoji are bitmaps 136 pixels wide, and blur beyond this.
constexpr float kLargestEmoji = 240;
constexpr float kLargestSize = 600;
constexpr float kMostCopies = 100;
constexpr float kFaintestCopy = 0.12f;

constexpr std::size_t kMostTerms = 4;
constexpr float kWidestTerm = 400;
constexpr float kCardGap = 26;
constexpr float kCardRadius = 44;
// One colour for each term that Sum allows, so a higher limit needs more colours.
constexpr const char* kCardColours[kMostTerms] = {"lilac", "rose", "mint", "sky"};

// ReadOption tries these names before its own options, so a colour named like an option would hide
// it.
constexpr struct {
  std::string_view name;
  std::uint32_t top, bottom, edge;
} kPalette[] = {
    {"red", 0xff8a7a, 0xee4438, 0xa32620},   {"orange", 0xffc93c, 0xff8f1f, 0xb85c0a},
    {"green", 0x8be04e, 0x43b02a, 0x2a7a1c}, {"teal", 0x5fe6d2, 0x17b3a6, 0x0b6f6a},
    {"blue", 0x6cc7ff, 0x2f8df0, 0x1c57a8},  {"violet", 0xb48cff, 0x7d4fe8, 0x4d2ba3},
    {"pink", 0xffa3d1, 0xf2549f, 0xa32463},  {"brown", 0xc98d52, 0x96592a, 0x5a3214},
    {"grey", 0xd9d4cc, 0xb3aca1, 0x857d70},  {"white", 0xffffff, 0xffffff, 0xc99b55},
    {"sky", 0xe4f5ff, 0xb9e2ff, 0x7dbbec},   {"rose", 0xffeef0, 0xffcfd8, 0xf09aab},
    {"mint", 0xeefcdf, 0xc8f0b0, 0x8ccb6c},  {"lilac", 0xe0d3ff, 0xc3aefa, 0x9c80e6},
};

constexpr struct {
  std::string_view name;
  Kind kind;
  float size;
} kShapes[] = {{"box", Kind::Box, 24}, {"line", Kind::Line, 12}, {"arrow", Kind::Arrow, 16}};

std::optional<Pigment> PigmentNamed(std::string_view name) {
  for (const auto& colour : kPalette) {
    if (colour.name == name) return Pigment{Color::Hex(colour.top), Color::Hex(colour.bottom), Color::Hex(colour.edge)};
  }
  return std::nullopt;
}

/// Hands out a recipe's words. A quoted text is one word, and so is a semicolon.
class Reader {
 public:
  explicit Reader(std::string_view recipe) : rest_(strings::Trimmed(recipe)) {}

  bool AtEnd() const { return rest_.empty(); }
  bool Skip(char sign) {
    if (!rest_.starts_with(sign)) return false;
    Take(1);
    return true;
  }

  std::string Word() {
    if (AtEnd()) throw Refusal("the recipe ends too early");
    // The search starts at 1, so a semicolon in front becomes a word of its own. A plus sign ends
    // no word, so an unquoted thing needs a space before it.
    if (!rest_.starts_with('"')) return Take(std::min(rest_.find_first_of(" ;", 1), rest_.size()));
    const std::size_t close = rest_.find('"', 1);
    if (close == std::string_view::npos) throw Refusal("a quotation mark is not closed");
    return Take(close + 1);
  }

  float Number(float least, float most) {
    const std::string word = Word();
    const std::optional<float> number = strings::ToFloat(word);
    if (number && *number >= least && *number <= most) return *number;
    throw Refusal("\"{}\" is not a number from {} to {}", word, least, most);
  }

  Vec2 Pair() {
    const std::string word = Word();
    const std::vector<std::string> halves = strings::Split(word, ',');
    const std::optional<int> x = strings::ToInt(halves.front());
    const std::optional<int> y = strings::ToInt(halves.back());
    // A lone 40 is both the first and the last half, and 1,2,3 has good ends, so the count is
    // checked too.
    if (halves.size() != 2 || !x || !y) throw Refusal("\"{}\" is not a pair such as 40,-25", word);
    return {*x, *y};
  }

 private:
  std::string Take(std::size_t length) {
    std::string word(rest_.substr(0, length));
    rest_ = strings::Trimmed(rest_.substr(length));
    return word;
  }

  // A view into the caller's string, which has to outlive the reader. Take trims it each time, so
  // blanks at the end do not count as more to read.
  std::string_view rest_;
};

/// How a part turns into a run of marks: its copies, or its single letters.
struct Run {
  int copies = 1;
  bool spelled = false;
  bool fades = false;
  Vec2 step{};
  float growth = 1;
  float bend = 0;
};

Mark ReadThing(Reader& reader) {
  const std::string word = reader.Word();
  const Pigment pigment = *PigmentNamed("blue");
  if (word.starts_with('"') && word.size() > 2) {
    return {.kind = Kind::Lettering, .text = word.substr(1, word.size() - 2), .size = 130, .pigment = pigment};
  }
  // The last byte decides, so a keycap emoji, which begins with a plain digit, counts too. Nothing
  // here checks that the word really is an emoji.
  if (static_cast<unsigned char>(word.back()) >= 0x80) return {.kind = Kind::Emoji, .text = word, .size = 136};
  for (const auto& shape : kShapes) {
    if (shape.name == word)
      return {.kind = shape.kind, .extent = reader.Pair(), .size = shape.size, .pigment = pigment};
  }
  throw Refusal("{} is not an emoji, a quoted text, a box, a line or an arrow", word);
}

void ReadOption(Reader& reader, Mark& mark, Run& run) {
  const std::string word = reader.Word();
  if (const auto pigment = PigmentNamed(word)) {
    mark.pigment = *pigment;
  } else if (word == "at") {
    mark.at = reader.Pair();
  } else if (word == "size") {
    mark.size = reader.Number(1, mark.kind == Kind::Emoji ? kLargestEmoji : kLargestSize);
  } else if (word == "turn") {
    mark.turn = reader.Number(-360, 360);
  } else if (word == "mirror") {
    mark.mirrored = true;
  } else if (word == "repeat") {
    // A fraction is cut off: 2.5 gives 2 copies.
    run.copies = static_cast<int>(reader.Number(2, kMostCopies));
    run.step = reader.Pair();
  } else if (word == "spell" && mark.kind == Kind::Lettering) {
    run.spelled = true;
    run.step = reader.Pair();
  } else if (word == "grow") {
    run.growth = reader.Number(0.5f, 1.5f);
  } else if (word == "bend") {
    run.bend = reader.Number(-180, 180);
  } else if (word == "fade") {
    run.fades = true;
  } else {
    throw Refusal("\"{}\" is not a colour or an option of this part", word);
  }
}

Vec2 Turned(Vec2 way, float degrees) {
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {way.x * cosine - way.y * sine, way.x * sine + way.y * cosine};
}

/// The whole run is centred where `mark` is.
std::vector<Mark> Unrolled(Mark mark, Run run) {
  const std::vector<std::string> texts =
      run.spelled ? strings::Characters(mark.text) : std::vector<std::string>(run.copies, mark.text);
  const Vec2 centre = mark.at;
  Rect reach{centre, centre};
  std::vector<Mark> marks;
  for (const std::string& text : texts) {
    if (mark.size > kLargestSize) throw Refusal("the run grows beyond size {}", kLargestSize);
    mark.text = text;
    // A space leaves no mark but still moves the run on.
    if (text != " ") marks.push_back(mark);
    reach = {glm::min(reach.min, mark.at), glm::max(reach.max, mark.at)};

    // Half the bend turns the step, so it points midway between this copy's direction and the next
    // one's, and the run follows an arc. With step 100,0 and bend 90, four copies turn by 0, 90,
    // 180 and 270 degrees and stand on the corners of a square.
    mark.at += Turned(run.step, mark.turn + run.bend / 2);
    mark.turn += run.bend;
    mark.size *= run.growth;
    run.step *= run.growth;
    // Five copies fade in steps of 0.22, from 1 to 0.12. One alone would divide by zero.
    if (run.fades && texts.size() > 1) mark.opacity -= (1 - kFaintestCopy) / static_cast<float>(texts.size() - 1);
  }
  // The middle is that of the positions alone, whatever the marks' sizes; a single copy stays
  // where it is.
  for (Mark& placed : marks) placed.at += centre - reach.Centre();
  return marks;
}

/// The terms side by side, with plus signs between them.
std::vector<Mark> Sum(std::vector<Mark> terms, const PictureFormat& format) {
  if (terms.size() > kMostTerms) throw Refusal("a sum has up to {} terms", kMostTerms);
  const float count = static_cast<float>(terms.size());
  // The gap is kept free at both ends too. On a width of 840, three terms get a pitch of 271.3,
  // and two are held to 400 instead of 407.
  const float pitch = std::min(kWidestTerm, (format.size.x - kCardGap) / count);
  const float width = std::min({kLargestEmoji, pitch * 0.72f, format.size.y * 0.88f});

  std::vector<Mark> marks;
  for (std::size_t index = 0; index < terms.size(); ++index) {
    Mark& term = terms[index];
    term.at.x = (static_cast<float>(index) - (count - 1) / 2) * pitch;
    // Lettering counts 0.75 of its font size for each character, so at a width of 240 three
    // letters get size 106.7, and a single one gets 240.
    term.size = width / std::max(1.0f, term.kind == Kind::Lettering ? 0.75f * strings::Length(term.text) : 0);
    if (format.onCards) {
      marks.push_back({.kind = Kind::Box,
                       .extent = {pitch - kCardGap, width * 1.75f},
                       .at = term.at,
                       .size = kCardRadius,
                       .pigment = *PigmentNamed(kCardColours[index])});
    }
    marks.push_back(term);
    // Each plus sign comes after the cards on both its sides, which it may overlap, so it is
    // painted on top.
    if (index > 0) {
      marks.push_back(
          {.text = "+", .at = {term.at.x - pitch / 2, 0}, .size = pitch * 0.36f, .pigment = *PigmentNamed("orange")});
    }
  }
  return marks;
}

}  // namespace

std::vector<Mark> ReadRecipe(const std::string& recipe, const PictureFormat& format) {
  Reader reader(recipe);
  std::vector<Mark> terms{ReadThing(reader)};
  while (reader.Skip('+')) terms.push_back(ReadThing(reader));
  if (terms.size() > 1) {
    if (!reader.AtEnd()) throw Refusal("expected + before \"{}\"", reader.Word());
    return Sum(std::move(terms), format);
  }

  std::vector<Mark> marks;
  for (Mark mark = terms.front();; mark = ReadThing(reader)) {
    Run run;
    while (!reader.AtEnd() && !reader.Skip(';')) ReadOption(reader, mark, run);
    std::ranges::move(Unrolled(mark, run), std::back_inserter(marks));
    // The loop's only way out besides a Refusal. A semicolon at the very end is allowed, since
    // Skip has taken it by now.
    if (reader.AtEnd()) return marks;
  }
}

}  // namespace vx
