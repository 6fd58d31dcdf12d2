// Holds the record of the level on screen and keeps it in a JSON file, one per language and level. A file counts only
// while its marker, a preference key, exists.
#pragma once

#include <optional>
#include <string>

#include "platform/RunLocal.h"

namespace vx {

/// Where a mode keeps its current level.
struct SavePlace {
  const char* filePrefix;
  const char* markerPrefix;
  int (*level)();

  std::string Path() const;
  std::string Marker() const;
};

template <class Record>
class SaveHolder {
 public:
  /// Null while no level of this kind is on screen. Do not keep it.
  static Record* saveobj() { return record_->has_value() ? &record_->value() : nullptr; }
  static const std::string& savepath() { return path_; }
  /// Touches no file.
  static void ReleaseSaveObject() { record_->reset(); }

 protected:
  /// Begins an empty record for the current level.
  static void Init(const SavePlace& place);
  static void Save(const SavePlace& place);
  /// Replaces the record by the saved one. False, with nothing changed, when there is none or it is damaged.
  static bool GetSaveData(const SavePlace& place);
  static void ClearSaveData(const SavePlace& place);
  static bool HasSaveData(const SavePlace& place);

  static inline RunLocal<std::string> path_;

 private:
  static inline RunLocal<std::optional<Record>> record_;
};

}  // namespace vx
