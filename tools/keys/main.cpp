// Prints a language's main levels as the board will offer them: vextora-keys CONTENT FONTS LANGUAGE.
// A writer of riddles reads the keys to make sure that no other word of the answer's length spelled from them fits
// the clue.

#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "engine/draw/Typesetter.h"
#include "pack/Alphabet.h"
#include "pack/Content.h"
#include "pack/LevelForms.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: vextora-keys CONTENT FONTS LANGUAGE\n");
    return 2;
  }
  const std::string language = argv[3];
  // Fontconfig looks for a relative file elsewhere.
  const vx::Typesetter typesetter(std::filesystem::absolute(argv[2]));
  vx::Content content(argv[1], {language}, typesetter);
  const std::map<std::string, vx::Alphabet> alphabets = vx::Alphabet::ReadAll(content);
  const auto alphabet = alphabets.find(language);
  if (alphabet == alphabets.end()) {
    fmt::print(stderr, "alphabets.txt has no line for {}\n", language);
    return 2;
  }
  int number = 0;
  content.ForEachLine("levels/" + language + ".txt", [&](const vx::ContentLine& line) {
    ++number;
    const vx::PackedLevel level = vx::ReadMainLevel({line.Fields(), number, alphabet->second});
    std::string row = fmt::format("{}", number);
    for (const auto& [name, value] : level.values) {
      if (std::string_view(name) != "Question") row += " | " + value;
    }
    fmt::print("{}\n", row);
  });
  for (const std::string& refusal : content.refusals()) fmt::print(stderr, "{}\n", refusal);
  return content.refusals().empty() ? 0 : 1;
}
