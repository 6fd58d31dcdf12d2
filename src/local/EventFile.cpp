/*
 * Appends events as JSON lines to a file that opens at the first event, and starts it anew when
 * the next line would pass the limit.
 */
#include "local/EventFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <utility>

#include "platform/Log.h"

namespace vx {

namespace fs = std::filesystem;

EventFile::EventFile(std::string path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

void EventFile::Append(const std::string& service, const std::string& event, const std::string& parameter,
                       const std::string& value) {
  using Json = nlohmann::ordered_json;
  const Json object{{"service", service}, {"event", event}, {"parameter", parameter}, {"value", value}};
  // Bytes that are not valid UTF-8 are replaced; by default the dump would throw on them.
  const std::string line = object.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  if (!file_.is_open()) Open();
  if (bytes_ + line.size() > maxBytes_) SetAside();
  // Flushed so that the file can be read while the game runs, but not synced: events are not worth a wait.
  file_ << line << std::flush;
  bytes_ += line.size();

  if (!file_ && !failing_) Log::Warning("Could not write to {}", path_);
  failing_ = !file_;
  // Closing makes the next Append open the file again, which is how writing recovers after a
  // failure.
  if (failing_) file_.close();
}

void EventFile::Open() {
  std::error_code missing;
  const std::uintmax_t size = fs::file_size(path_, missing);
  // What earlier runs wrote counts towards the limit; a missing file counts as empty.
  bytes_ = missing ? 0 : size;
  file_.open(path_, std::ios::app | std::ios::binary);
}

void EventFile::SetAside() {
  file_.close();
  std::error_code error;
  fs::rename(path_, path_ + ".old", error);
  // A file that cannot be renamed is deleted, so that its events are lost rather than the limit.
  if (error) fs::remove(path_, error);
  Open();
}

}  // namespace vx
