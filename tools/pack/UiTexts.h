// One language's UI texts, in the tables that they were written in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/Content.h"

namespace vx {

class UiTexts {
 public:
  UiTexts(Content& content, const std::string& language);

  bool IsEmpty() const { return entries_.empty(); }
  /// Null when there is no such key.
  const std::string* Find(const std::string& key) const;
  /// Refuses every text of `english` that is missing here, in another table, or has other placeholders.
  void CheckAgainst(const UiTexts& english, Content& content) const;
  /// The tables as the resources of `language`.
  PackedFiles PackAs(const std::string& language) const;

 private:
  struct Entry {
    std::string table;
    std::string text;
    std::string place;
  };

  std::string folder_;
  std::map<std::string, Entry> entries_;  // by key
};

}  // namespace vx
