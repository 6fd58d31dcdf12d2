// The file in which the stand-ins note what would have gone to the outside services, one JSON object a line.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace vx {

/// For the game thread only.
class EventFile {
 public:
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;

  /// A file that would grow past `maxBytes` is renamed to `path` + ".old", over the one before, and begun anew.
  explicit EventFile(std::string path, std::uintmax_t maxBytes = kMaxBytes);

  /// An event that cannot be written is dropped. The log says so once, and the next event tries again.
  void Append(const std::string& service, const std::string& event, const std::string& parameter = "",
              const std::string& value = "");

 private:
  void Open();
  void SetAside();

  std::string path_;
  std::uintmax_t maxBytes_;
  std::ofstream file_;
  std::uintmax_t bytes_ = 0;
  bool failing_ = false;
};

}  // namespace vx
