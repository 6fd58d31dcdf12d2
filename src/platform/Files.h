// Whole-file reading and writing. Nothing here throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// The three folders of the app: absolute paths without a closing slash.
struct Folders {
  std::string persistent;
  std::string cache;
  std::string assets;
};

namespace files {

bool Exists(const std::string& path);
/// Nothing when the file is missing or unreadable.
std::optional<std::string> Read(const std::string& path);
/// Writes beside the file and renames, making missing folders, so a failure (logged) leaves the old file whole.
bool Write(const std::string& path, std::string_view bytes);
/// With any missing folders above it. A failure shows when something is written there.
void MakeFolder(const std::string& path);
/// True when the file is gone afterwards.
bool Remove(const std::string& path);
/// The names of a folder's files, sorted; empty when there is no such folder.
std::vector<std::string> List(const std::string& folder);

}  // namespace files
}  // namespace vx
