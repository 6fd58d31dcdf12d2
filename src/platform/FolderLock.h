// Keeps other copies of the game out of a data folder while it lives. The system frees it when the process dies.
#pragma once

#include <string>

namespace vx {

class FolderLock {
 public:
  /// Throws StartError when another copy holds the folder. A folder that is missing or cannot be locked stays unlocked.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace vx
