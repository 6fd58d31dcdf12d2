// The SQLite database behind the preference store.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/PreferenceStore.h"

struct sqlite3;

namespace vx {

/// Every operation throws `Error` when it fails.
class PreferenceFile {
 public:
  struct Error : std::runtime_error {
    Error(const std::string& reason, bool isDamage) : std::runtime_error(reason), isDamage(isDamage) {}
    bool isDamage;  ///< the file's content is at fault, not the disk or the permissions
  };

  enum class Access { ReadWrite, ReadOnly };

  PreferenceFile(const std::string& path, Access access);

  PreferenceStore::Values ReadAll();
  /// In one transaction, stores each of `keys` as it is in `values`, or deletes it when it is not there.
  void Write(const PreferenceStore::Keys& keys, const PreferenceStore::Values& values);

  /// Renames a closed database, with its write-ahead log, to a name not yet taken, and returns that name.
  static std::string SetAside(const std::string& path);

 private:
  class Statement;

  void Execute(const char* sql);
  void Check(int result);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

}  // namespace vx
