// The levels as the modes receive them. A "key" is the string of letters or words that the keyboard offers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

using LevelFields = std::vector<std::string>;

/// A level of the main sequence. Its first field, the form, tells what the others are.
struct LevelRecord {
  static constexpr std::string_view kFillIn = "FILL IN";     ///< question, answer, key, tip
  static constexpr std::string_view kSelect = "SELECT";      ///< question, answer, three wrong options
  static constexpr std::string_view kSentence = "SENTENCE";  ///< question, answer, key

  LevelFields fields;

  const std::string& form() const { return fields.at(0); }
  const std::string& question() const { return fields.at(1); }
  const std::string& answer() const { return fields.at(2); }
  /// Of a fill-in or sentence level.
  const std::string& key() const { return fields.at(3); }
  /// Of a fill-in level; may be empty.
  const std::string& tip() const { return fields.at(4); }
  /// Of a select level; the right one comes first.
  std::vector<std::string> options() const { return {fields.begin() + 2, fields.end()}; }
};

/// A level of the picture or the phrase mode.
struct PictureLevel {
  std::string picture;
  std::vector<std::string> words;
  std::string key;
  std::string answer;  ///< the words without blanks between them
};

struct EmojiLevel {
  std::string word;  ///< the answer, with its blanks
  std::string key;
  std::string picture;
  std::string left;  ///< the side words, which the player can buy
  std::string right;
  std::vector<std::string> words;
};

struct DailyQuestion {
  std::string question;
  std::string answer;
  std::string key;
  int id = 0;
};

}  // namespace vx
