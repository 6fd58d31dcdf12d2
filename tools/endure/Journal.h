// What a trial did, saw and found. It lies in memory shared with forked processes, so it outlasts their crash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

class Journal {
 public:
  enum class Entry : char {
    Setting = 's',  ///< what the trial started from
    Step = 'i',     ///< an input, or a complaint of the game's log
    Count = 'c',    ///< something that the summary counts
    Fault = 'f',
    Progress = 'p',  ///< the kill test's record of the frames
  };

  Journal();
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  /// Any thread of any process may write. A writer that is killed leaves the whole entry or none.
  void Write(Entry kind, std::string_view text);
  std::vector<std::string> Read(Entry kind) const;

 private:
  struct Shared;
  Shared* shared_;
};

}  // namespace vx
