// The letters that a language's answers may use, and how often each turns up as a distractor.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vx {

class Content;
class Random;

class Alphabet {
 public:
  /// By language, from alphabets.txt.
  static std::map<std::string, Alphabet> ReadAll(Content& content);

  bool Has(const std::string& letter) const;
  const std::string& Draw(Random& random) const;

 private:
  std::vector<std::string> bag_;                             // each letter as many times as it weighs
  std::vector<std::pair<std::string, std::string>> ranges_;  // first and last letter
};

}  // namespace vx
