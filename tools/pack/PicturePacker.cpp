/*
 * Collects picture orders by their path in the assets, then yields the bytes of each, painting
 * only what changed. Add reads a recipe at once and keeps its marks. Pack looks up every order in
 * the list that an earlier run stored, and reuses a picture whose path, painter version and recipe
 * still match.
 */
#include "pack/PicturePacker.h"

#include <future>
#include <queue>
#include <thread>

#include "pack/Painter.h"
#include "platform/Files.h"

namespace vx {
namespace {

constexpr PictureFormat kEmojiIcons{"emojiIcon", {120, 120}};

/// Says what each picture in the assets was painted from. Its name sorts after theirs, so it is stored after them.
constexpr const char* kRecipesFile = "recipes.list";

}  // namespace

void PicturePacker::Add(const PictureOrder& order, const std::string& place) {
  const std::string path = fmt::format("{}/{}.webp", order.format->folder, order.name);
  const Picture picture{order.recipe, place, order.format->size, ReadRecipe(order.recipe, *order.format)};
  // Ordering the same recipe again under one name is fine: try_emplace keeps the first picture and
  // its place.
  const Picture& first = pictures_.try_emplace(path, picture).first->second;
  if (first.recipe != order.recipe) throw Refusal("{} already has a picture, from {}", order.name, first.place);
}

void PicturePacker::AddEmojiIcons() {
  content_.ForEachLine("emoji/icons.txt", [this](const ContentLine& line) {
    const std::vector<std::string> fields = line.Fields();
    if (fields.size() != 2) throw Refusal("expected: language | recipe");
    Add({&kEmojiIcons, fields[0], fields[1]}, line.place);
  });
}

PackedFiles PicturePacker::Pack(const Typesetter& typesetter, const std::string& assetsFolder) {
  const std::string painted = files::Read(assetsFolder + "/" + kRecipesFile).value_or("");
  // Declared before the futures, so that an exception destroys them first; each waits for its
  // thread while the bytes it writes to still exist.
  PackedFiles packed;
  // Only the encoding leaves this thread: Pango and Cairo lock in ways that ThreadSanitizer cannot follow.
  std::queue<std::future<void>> encodings;
  const auto awaitAllBut = [&encodings](std::size_t count) {
    for (; encodings.size() > count; encodings.pop()) encodings.front().get();
  };

  for (const auto& [path, picture] : pictures_) {
    // The line break at the end keeps a recipe from matching a longer one that starts with it.
    const std::string entry = fmt::format("{} | {} | {}\n", path, kPainterVersion, picture.recipe);
    packed[kRecipesFile] += entry;
    std::string& bytes = packed[path];
    if (painted.find(entry) != std::string::npos) bytes = files::Read(assetsFolder + "/" + path).value_or("");
    if (!bytes.empty()) continue;
    try {
      auto encode = [&bytes, canvas = PaintMarks(picture.marks, picture.size, typesetter)] { bytes = canvas.ToWebp(); };
      // Limits how many canvases wait in memory. Where the number of threads is unknown it is 0,
      // and this waits for all.
      awaitAllBut(std::thread::hardware_concurrency());
      encodings.push(std::async(std::launch::async, std::move(encode)));
    } catch (const Refusal& refusal) {
      content_.Refuse(picture.place, refusal.what());
    }
  }
  awaitAllBut(0);
  return packed;
}

}  // namespace vx
