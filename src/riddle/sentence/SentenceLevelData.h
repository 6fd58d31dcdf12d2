// The progress on a sentence level. One record per language is kept in the preferences, as JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vx {

/// How a slot was filled. The numbers are stored.
enum class AnswerType { Empty = 0, Player = 1, Hint = 2 };
/// A key that is gone stands in the answer or was removed by the trash. The numbers are stored.
enum class WordState { Gone = 0, Free = 1 };

struct SentenceLevelData {
  using Words = std::vector<std::string>;

  SentenceLevelData() = default;
  SentenceLevelData(Words answer, int valuecount, int keycount);

  Words answer;                          ///< tells which level the record belongs to
  Words answers_Enter;                   ///< per slot: its word, or ""
  std::vector<int> answers_keyIndex;     ///< per slot: the key that fills it, or -1
  std::vector<AnswerType> answers_type;  ///< per slot
  std::vector<WordState> key_state;      ///< per key
  bool hadCleared = false;               ///< the trash was used

  int GetEnterCount() const;
  bool IsFull() const { return GetEnterCount() == std::ssize(answers_Enter); }
  bool IsHint(int idx) const { return answers_type.at(idx) == AnswerType::Hint; }
  void RemoveAt(int idx);

  void Save() const;
  static void ClearSave();
  /// Nothing when no record is stored or it cannot be read.
  static std::optional<SentenceLevelData> GetSaveData();
  /// Whether it belongs to the level with that answer.
  bool CheckSaveData(const Words& target) const { return target == answer; }
  /// Whether a level with these keys can have come to this state, and can be solved from it.
  bool Fits(const Words& keys) const;
};

}  // namespace vx
