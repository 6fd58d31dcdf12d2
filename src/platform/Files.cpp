#include "platform/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/Log.h"

namespace vx::files {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUnfinishedEnding = ".unfinished~";

std::error_code LastError() { return {errno, std::generic_category()}; }

// There is no fsync: the board is saved at every tap, and waiting for the disk would drop frames.
std::error_code WriteInPlace(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (!file) return LastError();
  std::error_code error;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) error = LastError();
  if (std::fclose(file) != 0) error = LastError();
  return error;
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rbe");
  if (!file) return std::nullopt;
  std::string bytes;
  std::array<char, 16384> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file)) bytes.append(block.data(), count);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool Write(const std::string& path, std::string_view bytes) {
  const std::string unfinished = path + kUnfinishedEnding;
  std::error_code error;
  if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) fs::create_directories(folder, error);
  if (!error) error = WriteInPlace(unfinished, bytes);
  if (!error) fs::rename(unfinished, path, error);
  if (!error) return true;
  Log::Error("Could not write {}: {}", path, error.message());
  Remove(unfinished);
  return false;
}

void MakeFolder(const std::string& path) {
  std::error_code ignored;
  fs::create_directories(path, ignored);
}

bool Remove(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
  return !Exists(path);
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    std::string name = entry->path().filename();
    if (entry->is_regular_file(ignored) && !name.ends_with(kUnfinishedEnding)) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace vx::files
