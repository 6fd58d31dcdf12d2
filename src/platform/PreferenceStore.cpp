/*
 * Keeps the preferences in a map in memory, beside a set of the keys changed since the last
 * successful commit. Reads and changes touch only these; Commit hands the set to the database
 * file, which stores or deletes each key according to the map. A damaged file is moved away and a
 * later write starts a new one, while a file that cannot be opened for another reason leaves the
 * store unsaved for its whole lifetime.
 */
#include "platform/PreferenceStore.h"

#include <filesystem>
#include <utility>

#include "platform/Log.h"
#include "platform/PreferenceFile.h"

namespace vx {

using Access = PreferenceFile::Access;

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
  // The first commit makes a missing file. One that is merely out of reach does not count as missing.
  std::error_code unreachable;
  if (!std::filesystem::exists(path_, unreachable) && !unreachable) return;
  try {
    Load();
  } catch (const PreferenceFile::Error& error) {
    // Should the file become writable later, this run's first-start defaults must not replace the progress in it.
    Log::Error("The preferences in {} cannot be opened ({}); this run's progress will not be saved", path_,
               error.what());
    memoryOnly_ = true;
    file_.reset();
    LoadReadOnly();
  }
}

PreferenceStore::~PreferenceStore() { Commit(); }

void PreferenceStore::Load() {
  try {
    values_ = File().ReadAll();
  } catch (const PreferenceFile::Error& error) {
    if (!error.isDamage) throw;
    // ReadAll threw before the assignment, so values_ is still empty and the run starts without
    // preferences; the next commit that has changes creates a new file.
    SetDamagedFileAside();
  }
}

void PreferenceStore::LoadReadOnly() {
  try {
    values_ = PreferenceFile(path_, Access::ReadOnly).ReadAll();
  } catch (const PreferenceFile::Error& error) {
    Log::Error("They cannot be read either ({}); starting without them", error.what());
  }
}

PreferenceFile& PreferenceStore::File() {
  if (!file_) file_ = std::make_unique<PreferenceFile>(path_, Access::ReadWrite);
  return *file_;
}

void PreferenceStore::SetDamagedFileAside() {
  // The database must be closed before its files are renamed; File() then opens a new one at the
  // old path.
  file_.reset();
  Log::Error("The preferences in {} are damaged; the file was set aside as {}", path_, PreferenceFile::SetAside(path_));
  // The new file starts empty, so every key in memory has to be written, not just those changed
  // since the last commit.
  for (const auto& [key, value] : values_) changed_.insert(key);
}

bool PreferenceStore::Has(const std::string& key) const { return values_.contains(key); }

std::optional<PreferenceStore::Value> PreferenceStore::Find(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

template <class T>
T PreferenceStore::Get(const std::string& key, const T& fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  if (mistyped_.insert(key).second) {
    Log::Warning("The preference \"{}\" holds a value of another type, so it reads as its default", key);
  }
  return fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }

float PreferenceStore::GetFloat(const std::string& key, float fallback) const { return Get(key, fallback); }

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

void PreferenceStore::Set(const std::string& key, Value value) {
  const auto [entry, isNew] = values_.try_emplace(key);
  // try_emplace gives a new key the variant's default, int 0. Without isNew, Set("coins", 0) on an
  // absent key would look unchanged and never be saved.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  changed_.insert(key);
}

void PreferenceStore::Delete(const std::string& key) {
  if (values_.erase(key) > 0) changed_.insert(key);
}

bool PreferenceStore::Commit() {
  if (changed_.empty()) return true;
  if (memoryOnly_) return false;
  try {
    Save();
  } catch (const PreferenceFile::Error& error) {
    if (!std::exchange(failing_, true))
      Log::Error("Could not save the preferences to {} ({}); will try again", path_, error.what());
    return false;
  }
  if (std::exchange(failing_, false)) Log::Info("The preferences are saved again");
  changed_.clear();
  return true;
}

void PreferenceStore::Save() {
  try {
    File().Write(changed_, values_);
  } catch (const PreferenceFile::Error& error) {
    if (!error.isDamage) throw;
    SetDamagedFileAside();
    // A second failure goes on to Commit, which keeps changed_, by now holding every key, for the
    // next try.
    File().Write(changed_, values_);
  }
}

}  // namespace vx
