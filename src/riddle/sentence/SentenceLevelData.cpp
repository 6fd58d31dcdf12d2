/*
 * Turns the progress on a sentence into JSON text in the preferences and back, and judges whether
 * a stored state can still be played. Save and GetSaveData walk the same field list, so both use
 * the same names. A record that was read is only well formed; Fits must compare it with the
 * level's keys before its indices are used.
 */
#include "riddle/sentence/SentenceLevelData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/saves/StoredJson.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/Log.h"

namespace vx {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kNoKey = -1;
constexpr int kIndent = 4;

std::string SaveKey() { return "SentenceMode_SaveData_" + MPlayerPrefs::GetLanguage(); }

/// Visits the members of the stored text, in their order.
void ForEachField(auto& record, auto visit) {
  visit("answer", record.answer);
  visit("answers_Enter", record.answers_Enter);
  visit("answers_keyIndex", record.answers_keyIndex);
  visit("answers_type", record.answers_type);
  visit("key_state", record.key_state);
  visit("hadCleared", record.hadCleared);
}

}  // namespace

SentenceLevelData::SentenceLevelData(Words answer, int valuecount, int keycount)
    : answer(std::move(answer)),
      answers_Enter(valuecount),
      answers_keyIndex(valuecount, kNoKey),
      answers_type(valuecount, AnswerType::Empty),
      key_state(keycount, WordState::Free) {}

int SentenceLevelData::GetEnterCount() const {
  return static_cast<int>(std::ranges::count_if(answers_Enter, [](const std::string& word) { return !word.empty(); }));
}

// Leaves key_state alone: the caller must read the slot's key first and free it, as the index is
// lost here.
void SentenceLevelData::RemoveAt(int idx) {
  answers_Enter.at(idx).clear();
  answers_keyIndex.at(idx) = kNoKey;
  answers_type.at(idx) = AnswerType::Empty;
}

void SentenceLevelData::Save() const {
  Json json;
  ForEachField(*this, [&](const char* name, const auto& field) { json[name] = field; });
  const std::string text = json.dump(kIndent);
  Log::Info("{}", text);
  MPlayerPrefs::SetString(SaveKey(), text);
}

void SentenceLevelData::ClearSave() { MPlayerPrefs::DeleteKey(SaveKey()); }

std::optional<SentenceLevelData> SentenceLevelData::GetSaveData() {
  const std::string text = MPlayerPrefs::GetString(SaveKey());
  if (text.empty()) return std::nullopt;
  Log::Info("{}", text);
  try {
    const Json json = Json::parse(text);
    // get_to would narrow a number that is too large without an error, so this check comes before
    // it.
    if (stored_json::HasNumberBeyondInt(json)) throw std::out_of_range("a number is beyond the range of an int");
    SentenceLevelData record;
    ForEachField(record, [&](const char* name, auto& field) { json.at(name).get_to(field); });
    return record;
  } catch (const std::exception& failure) {
    Log::Warning("Ignoring the damaged save {}: {}", SaveKey(), failure.what());
    return std::nullopt;
  }
}

bool SentenceLevelData::Fits(const Words& keys) const {
  const std::size_t slots = answer.size();
  // The loops below index without bounds checks and rely on these sizes.
  if (answers_Enter.size() != slots || answers_keyIndex.size() != slots || answers_type.size() != slots ||
      key_state.size() != keys.size()) {
    return false;
  }
  std::multiset<std::string> missing(answer.begin(), answer.end());
  std::set<int> placed;
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const std::string& word = answers_Enter[slot];
    const AnswerType type = answers_type[slot];
    if (type == AnswerType::Empty && word.empty()) continue;
    const int key = answers_keyIndex[slot];
    // The range test must precede the indexing. insert comes last and fails when an earlier slot
    // already uses this key.
    const bool isFromItsKey = key >= 0 && key < std::ssize(keys) && keys[key] == word &&
                              key_state[key] == WordState::Gone && placed.insert(key).second;
    if (!isFromItsKey || !(type == AnswerType::Player || (type == AnswerType::Hint && word == answer[slot]))) {
      return false;
    }
  }
  // Each usable key covers one copy of its word. A key that is gone without filling a slot covers
  // nothing: with answer {a, b} and keys {b, a, c}, if a is gone and unplaced, it stays in missing
  // and the record is refused.
  for (int key = 0; key < std::ssize(keys); ++key) {
    if (key_state[key] == WordState::Free || placed.contains(key)) missing.extract(keys[key]);
  }
  return missing.empty();
}

}  // namespace vx
