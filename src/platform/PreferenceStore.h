// The key-value preferences. They are read from memory; the changes of one frame reach the disk together.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace vx {

class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;

  /// Opens or creates the store. A damaged one is set aside, and the log says where.
  explicit PreferenceStore(const std::string& path);
  ~PreferenceStore();

  bool Has(const std::string& key) const;
  std::optional<Value> Find(const std::string& key) const;
  /// A key that is absent or holds another type reads as the fallback.
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;

  void Set(const std::string& key, Value value);
  void Delete(const std::string& key);

  /// Writes all changes since the last commit in one transaction. After a failure (logged) they are kept for the
  /// next try.
  bool Commit();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vx
