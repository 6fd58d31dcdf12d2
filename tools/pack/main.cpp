// Packs the content for the game: vextora-pack CONTENT ASSETS. The fonts must be in ASSETS/Fonts already.

#include <fmt/core.h>

#include <filesystem>

#include "pack/Packer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: vextora-pack CONTENT ASSETS\n");
    return 2;
  }
  const std::string assets = std::filesystem::absolute(argv[2]);  // Fontconfig looks for a relative file elsewhere
  const std::vector<std::string> problems =
      vx::Pack({.content = argv[1], .fonts = assets + "/Fonts", .assets = assets});
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return problems.empty() ? 0 : 1;
}
