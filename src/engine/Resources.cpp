/*
 * Reads texts and sprites from one folder. Texts are read afresh at each call, while sprites are
 * kept by path, absent ones included. FindSprite fills that store, LoadSprite adds the report of a
 * missing sprite, and LoadFrames relies on both. The typesetter is made once, either at its first
 * use or ahead of it on another thread.
 */
#include "engine/Resources.h"

#include <array>
#include <filesystem>
#include <sstream>

#include "engine/draw/Typesetter.h"
#include "engine/scene/Stage.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace vx {
namespace {

constexpr std::array kTextEndings{".txt", ".json"};
constexpr const char* kFirstLetters = "Quiz 0%";

// Empty text fails to parse before anything is written, so the slice then keeps its default
// values.
Slice ParseSlice(const std::string& text) {
  Slice slice;
  std::istringstream(text) >> slice.left >> slice.top >> slice.right >> slice.bottom;
  return slice;
}

}  // namespace

Resources::Resources(std::string folder) : folder_(std::move(folder)) {}

// Defined here because the header only declares Typesetter, and deleting one needs the whole type.
Resources::~Resources() = default;

Resources& Resources::Get() { return Stage::Get().resources; }

std::optional<std::string> Resources::LoadText(const std::string& path) const {
  // The order decides: where both files exist, .txt wins.
  for (const char* ending : kTextEndings) {
    if (auto text = files::Read(FileOf(path, ending))) return text;
  }
  return std::nullopt;
}

std::vector<TextResource> Resources::LoadTexts(const std::string& folder) const {
  std::vector<TextResource> texts;
  for (const std::string& file : files::List(FileOf(folder, ""))) {
    std::string name = std::filesystem::path(file).stem();
    if (auto text = LoadText(folder + "/" + name)) texts.push_back({std::move(name), std::move(*text)});
  }
  return texts;
}

Sprite Resources::FindSprite(const std::string& path) {
  // The entry stays even when no file is found, so a missing sprite is looked for on disk only
  // once.
  const auto [entry, isNew] = sprites_.try_emplace(path);
  if (isNew) {
    if (auto bytes = files::Read(FileOf(path, ".webp"))) {
      entry->second = Sprite(path, std::move(*bytes), ParseSlice(files::Read(FileOf(path, ".slice")).value_or("")));
    }
  }
  return entry->second;
}

Sprite Resources::LoadSprite(const std::string& path) {
  Sprite sprite = FindSprite(path);
  if (!sprite && reportedMissing_.insert(path).second) Log::Error("Missing sprite: {}", path);
  return sprite;
}

std::vector<Sprite> Resources::LoadFrames(const std::string& folder) {
  // The number of frames is also the next name: after "0" the size is 1, so "1" follows, and the
  // first gap ends the list. Frame 0 is in the list even when it is missing.
  std::vector frames{LoadSprite(folder + "/0")};
  while (Sprite next = FindSprite(fmt::format("{}/{}", folder, frames.size()))) frames.push_back(std::move(next));
  return frames;
}

Typesetter& Resources::typesetter() {
  // Made on first use: a run without a display seldom needs the fonts.
  if (!typesetter_) {
    typesetter_ =
        preparedTypesetter_.valid() ? preparedTypesetter_.get() : std::make_unique<Typesetter>(FileOf("Fonts", ""));
  }
  return *typesetter_;
}

void Resources::PrepareTypesetter() {
  if (typesetter_ || preparedTypesetter_.valid()) return;
  // The folder is captured by value, so the thread touches nothing of this object.
  preparedTypesetter_ = std::async(std::launch::async, [folder = FileOf("Fonts", "")] {
    auto typesetter = std::make_unique<Typesetter>(folder);
    // A few letters load the face that every text tries first.
    typesetter->Draw(kFirstLetters, {}, kWhite, {}, 1);
    return typesetter;
  });
}

}  // namespace vx
