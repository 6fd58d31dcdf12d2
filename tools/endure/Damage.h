// Damages one thing at a time: each kind of preference, each kind of stored file, and the data folder itself.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "endure/PlayedFolder.h"

namespace vx {

class Damage {
 public:
  Damage();

  int CaseCount() const { return static_cast<int>(cases_.size()); }
  /// Trial number 1 is the first case.
  void Run(Trial& trial) const;

 private:
  struct Case {
    std::string name;
    Trial::Body run;
  };

  void AddFolderCases(const PlayedFolder& played);
  void AddFileCases(const PlayedFolder& played, const std::string& file);
  void AddValueCases(const PlayedFolder& played, const std::string& key);

  std::list<PlayedFolder> played_;
  std::vector<Case> cases_;
};

}  // namespace vx
