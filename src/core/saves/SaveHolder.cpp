/*
 * Moves level records between memory and JSON files. Init chooses the path and starts an empty
 * record; Save, GetSaveData and ClearSaveData then work on that path, with a preference key as the
 * marker that makes a file count. Reading and writing share ForEachField, so both use the same
 * members and names. A record read from a file replaces the current one only after passing all
 * checks.
 */
#include "core/saves/SaveHolder.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "core/saves/BoardSave.h"
#include "core/saves/StoredJson.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vx {
namespace {

using Json = nlohmann::ordered_json;

// The JSON parser skips this mark at the start of a text.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kIndent = 4;

/// Visits the members of a record's file, in their order.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
  // The requires tests include a member just for the record types that have it. Names are part of
  // the stored format: after renaming or adding one, older saves lack it and are ignored as
  // damaged.
  if constexpr (requires { record.questCount; }) visit("questCount", record.questCount);
  visit("answer", record.answer);
  visit("keys", record.keys);
  visit("answer_in", record.answer_in);
  visit("index_from", record.index_from);
  visit("keys_active", record.keys_active);
  visit("hints", record.hints);
  if constexpr (requires { record.bonusState; }) visit("bonusState", record.bonusState);
  visit("count", record.count);
  visit("delebtn_state", record.delebtn_state);
  if constexpr (requires { record.left_showed; }) {
    visit("left_showed", record.left_showed);
    visit("right_showed", record.right_showed);
  }
  visit("isDeleted", record.isDeleted);
  visit("savepath", record.savepath);
}

template <class Record>
std::string ToText(const Record& record) {
  Json json;
  ForEachField(record, [&](const char* name, const auto& field) { json[name] = field; });
  // A folder's name need not be UTF-8.
  return kByteOrderMark + json.dump(kIndent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

/// Throws when the file is of no use.
template <class Record>
Record ReadRecord(const std::string& path) {
  const std::optional<std::string> text = files::Read(path);
  if (!text) throw std::runtime_error("it cannot be read");
  // Passed as an argument, because the braces of the JSON would be taken for placeholders in a
  // format string.
  Log::Info("{}", *text);
  const Json json = Json::parse(*text);
  // Must come before the members are converted to int.
  if (stored_json::HasNumberBeyondInt(json)) throw std::runtime_error("it holds a number beyond the range of an int");
  Record record;
  // at() throws when a member is absent, and get_to when its type does not fit.
  ForEachField(record, [&](const char* name, auto& field) { json.at(name).get_to(field); });
  if (const char* flaw = record.Flaw()) throw std::runtime_error(flaw);
  record.savepath = path;  // the data folder may have moved
  return record;
}

}  // namespace

// For the riddle mode, with English and level 12, the file is save-English12.json and the marker
// saveFile-English12.
std::string SavePlace::Path() const {
  const std::string& folder = Platform::Get().folders.persistent;
  return fmt::format("{}/{}{}{}.json", folder, filePrefix, MPlayerPrefs::GetLanguage(), level());
}

std::string SavePlace::Marker() const {
  return fmt::format("{}{}{}", markerPrefix, MPlayerPrefs::GetLanguage(), level());
}

template <class Record>
void SaveHolder<Record>::Init(const SavePlace& place) {
  path_ = place.Path();
  // Destroys the previous record, so pointers from saveobj() end here. The new lists are empty
  // until SetAnswer and SetKey size them.
  record_->emplace().savepath = savepath();
}

template <class Record>
void SaveHolder<Record>::Save(const SavePlace& place) {
  // The marker is set only after the file was written, so a failed write creates none. Without a
  // record nothing happens.
  if (saveobj() && files::Write(savepath(), ToText(*saveobj()))) MPlayerPrefs::SetString(place.Marker(), savepath());
}

template <class Record>
bool SaveHolder<Record>::HasSaveData(const SavePlace& place) {
  return MPlayerPrefs::HasKey(place.Marker()) && files::Exists(savepath());
}

template <class Record>
bool SaveHolder<Record>::GetSaveData(const SavePlace& place) {
  if (!HasSaveData(place)) return false;
  try {
    // ReadRecord throws before the assignment, which leaves the current record as it was.
    record_ = ReadRecord<Record>(savepath());
    return true;
  } catch (const std::exception& failure) {
    Log::Warning("Ignoring the damaged save {}: {}", savepath(), failure.what());
    return false;
  }
}

template <class Record>
void SaveHolder<Record>::ClearSaveData(const SavePlace& place) {
  if (!MPlayerPrefs::HasKey(place.Marker())) return;
  Log::Info("Clear Save");
  // Marker first: if the run ends between the two steps, the file left behind no longer counts.
  MPlayerPrefs::DeleteKey(place.Marker());
  files::Remove(savepath());
}

// The bodies are in this source file, so a new record type needs a line here or its users will not
// link.
template class SaveHolder<ConfigSave>;
template class SaveHolder<EmojiConfigSave>;
template class SaveHolder<PicConfigSave>;

}  // namespace vx
