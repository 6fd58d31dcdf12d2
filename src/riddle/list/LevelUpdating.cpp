/*
 * Works out which levels an app update has changed and marks the passed ones until they are opened
 * again. OnCreated fills new_levels, from the resources on a version's first start and from the
 * language's file later; OnStarted then puts the update mark in place of the ratings of passed
 * levels. RemoveLevel takes a level off the list, clears its mark and saves the file. The page
 * flags are separate preferences that opening a page clears.
 */
#include "riddle/list/LevelUpdating.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "core/saves/StoredJson.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "engine/Resources.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Strings.h"
#include "riddle/list/LevelPages.h"

namespace vx {
namespace {

/// The version for which the lists were last worked out.
constexpr const char* kLevelVersionKey = "LevelVersion";

/// The stored record, in CBOR.
struct NewLevel_List {
  std::vector<int> list;
};
// The member's name becomes the key in the file, so renaming it makes stored lists unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NewLevel_List, list)

const std::string& AppVersion() { return Platform::Get().device.appVersion; }

std::string FileOf(const std::string& language) {
  return fmt::format("{}/{}_newLevel_{}.new", Platform::Get().folders.persistent, language, AppVersion());
}

std::vector<int> StoredList(const std::string& language) {
  const std::optional<std::string> bytes = files::Read(FileOf(language));
  if (!bytes) return {};
  try {
    const nlohmann::json stored = nlohmann::json::from_cbor(*bytes);
    // The JSON library narrows larger numbers to int silently, so they are refused before the
    // conversion.
    if (stored_json::HasNumberBeyondInt(stored)) throw std::out_of_range("a number is beyond the range of an int");
    return stored.get<NewLevel_List>().list;
  } catch (const std::exception& failure) {
    Log::Warning("Cannot read {}: {}", FileOf(language), failure.what());
    return {};
  }
}

// Gives nothing if the resource is missing or its first line is blank; the caller then leaves that
// language's file and page flags alone. Lines that are no number are logged and skipped.
std::optional<std::vector<int>> ChangedSince(const std::string& from, const std::string& language) {
  const auto text = Resources::Get().LoadText(fmt::format("updating/NewLevel_{}_{}_{}", language, from, AppVersion()));
  if (!text) return std::nullopt;
  const std::vector<std::string> lines = strings::Split(*text, '\n');
  if (lines.front().empty()) {
    Log::Info("No {} level has changed since {}", language, from);
    return std::nullopt;
  }
  std::vector<int> levels;
  for (const std::string& line : lines) {
    if (const std::optional<int> level = strings::ToInt(line)) {
      levels.push_back(*level);
    } else {
      Log::Info("\"{}\" is no {} level number", line, language);
    }
  }
  return levels;
}

void FlagPages(const std::vector<int>& levels, const std::string& language) {
  const int pages = PageOf(GameData::GetLevelCount(language));
  for (int page = 1; page <= pages; ++page) {
    // Writes false as well as true, which clears flags left from an earlier update.
    MPlayerPrefs::SetBool(UpdatePageKey(language, page),
                          LevelUpdating::isPackageUpdated(page, levels, GameData::LevelOf(language)));
  }
}

}  // namespace

void LevelUpdating::OnCreated() {
  if (BecomeRunLong(single)) new_levels = ReadUpdating();
}

std::vector<int> LevelUpdating::ReadUpdating() {
  if (MPlayerPrefs::GetString(kLevelVersionKey) == AppVersion()) return StoredList(GameData::lang());

  const std::string from = MPlayerPrefs::GetString(
      MPlayerPrefs::HasKey(kLevelVersionKey) ? kLevelVersionKey : PlayerKeyManager::startVersion);
  std::vector<int> current;
  // Every language is handled now, since the version stored below keeps later starts from coming
  // here again.
  for (const std::string language : GameData::language) {
    const auto levels = ChangedSince(from, language);
    if (!levels) continue;
    SaveList(*levels, language);
    FlagPages(*levels, language);
    if (language == GameData::lang()) current = *levels;
  }
  // Stored last, so that a start cut short before this point works the lists out again next time.
  MPlayerPrefs::SetString(kLevelVersionKey, AppVersion());
  return current;
}

void LevelUpdating::SaveList(const std::vector<int>& newlevel, const std::string& lang) {
  std::string bytes;
  nlohmann::json::to_cbor(NewLevel_List{newlevel}, bytes);
  files::Write(FileOf(lang), bytes);
}

void LevelUpdating::RemoveLevel(int level) {
  if (std::erase(*new_levels, level) == 0) return;
  // Deletes the rating only while it is the update mark; a real one stays.
  if (GameData::GetRated(level) == kUpdatedRating) GameData::DeleteRated(level);
  SaveList(new_levels, GameData::lang());
}

void LevelUpdating::SetUpdatedLevel() {
  for (const int level : *new_levels) {
    if (level >= GameData::level()) continue;
    GameData::SetRated(level, kUpdatedRating);
    Log::Info("RatedLevel_{}: is updated", level);
  }
}

bool LevelUpdating::isPackageUpdated(int pack, const std::vector<int>& levels, int highest) {
  // The newest level is not passed yet, so `highest` itself is left out. Without the check for
  // level > 0, a 0 would count for page 1, because -1 / 50 truncates to 0.
  return std::ranges::any_of(levels, [&](int level) { return level > 0 && level < highest && PageOf(level) == pack; });
}

bool LevelUpdating::isPackageUpdated(int pack) { return isPackageUpdated(pack, new_levels, GameData::level()); }

}  // namespace vx
