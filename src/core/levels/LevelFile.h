// An enciphered XML resource whose root holds the elements Level-1 to Level-N. One that is missing or malformed is
// logged with its name and has no levels.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/levels/LevelRecord.h"

namespace vx {

class LevelFile {
 public:
  using Names = std::initializer_list<const char*>;

  explicit LevelFile(std::string path);
  ~LevelFile();

  int Count() const;
  /// The texts of a level's named children. Nothing, and a log line, when the level or one of them is not there.
  std::optional<LevelFields> Read(int level, Names children) const;
  /// The same for every level; empty when one of them fails.
  std::vector<LevelFields> ReadAll(Names children) const;
  /// The text of a child that may be absent.
  std::string ReadOptional(int level, const char* child) const;

 private:
  struct Document;

  std::string path_;
  std::unique_ptr<Document> document_;
};

}  // namespace vx
