// The key-value preferences. They are read from memory; the changes of one frame reach the disk together.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>

namespace vx {

class PreferenceFile;

/// For the game thread only.
class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::unordered_map<std::string, Value>;
  using Keys = std::set<std::string>;

  /// Opens or creates the store. A damaged one is set aside, and the log says where.
  explicit PreferenceStore(std::string path);
  /// Commits.
  ~PreferenceStore();

  bool Has(const std::string& key) const;
  std::optional<Value> Find(const std::string& key) const;
  /// A key that is absent or holds another type reads as the fallback; another type is damage, and the log says so
  /// once a key.
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;

  void Set(const std::string& key, Value value);
  void Delete(const std::string& key);

  /// Writes all changes since the last commit in one transaction. After a failure (logged) they are kept for the
  /// next try.
  bool Commit();

 private:
  template <class T>
  T Get(const std::string& key, const T& fallback) const;
  PreferenceFile& File();
  void Load();
  void LoadReadOnly();
  void Save();
  void SetDamagedFileAside();

  std::string path_;
  std::unique_ptr<PreferenceFile> file_;
  Values values_;
  Keys changed_;
  bool failing_ = false;  // the last commit failed, and the log has said so
  bool memoryOnly_ = false;
  mutable Keys mistyped_;  // the keys whose other type the log has told
};

}  // namespace vx
