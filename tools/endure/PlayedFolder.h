// A data folder that has seen every mode, made once and then copied for each trial that damages something.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "endure/Install.h"
#include "endure/Phone.h"

namespace vx {

class PlayedFolder {
 public:
  /// The experiment groups decide which modes a player has, so it takes this many folders to cover them.
  static constexpr int kVariants = 2;

  /// Throws when the game fails even without damage.
  explicit PlayedFolder(int variant);

  const PreferenceStore::Values& preferences() const { return preferences_; }
  /// Relative to the folder, sorted.
  std::vector<std::string> Files() const;

  /// Gives the trial its copy.
  Install CopyFor(const Trial& trial) const;
  /// Starts the game and plays every mode. Throws when progress whose key does not start with `damagedKey` is gone.
  void ExpectPlayable(Phone& phone, const std::optional<std::string>& damagedKey = std::nullopt) const;

 private:
  Trial making_;
  PreferenceStore::Values preferences_;
};

/// The files under a folder at any depth, relative to it and sorted.
std::vector<std::string> FilesUnder(const std::string& folder);

}  // namespace vx
