/*
 * Builds a numbered list of ways to damage a player's saved data, and runs one of them per trial.
 * The constructor gathers the cases from several played folders: first those that affect the whole
 * folder, then one set for each file, then one for each kind of preference. A case copies its
 * played folder into the trial, harms the copy and expects the game to remain playable. Cases
 * refer to the folders in played_ instead of owning them, so that container must stay unchanged
 * once they are made.
 */
#include "endure/Damage.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <limits>
#include <set>

#include "core/state/GameData.h"
#include "platform/Strings.h"
#include "support/FullDisk.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using Value = PreferenceStore::Value;
using namespace std::string_literals;

constexpr const char* kStore = "preferences.db";
// The s suffix keeps the bytes after the embedded null, where a plain C string would end.
const std::string kGarbage = "\xFF\xFE<size=\0{{,,|-1_/../%s\n"s;

/// Names that differ only in numbers, or in a language that was not played, are read by the same code.
std::string KindOf(std::string name) {
  // Names such as "Level7" and "Level12" both come out as "Level", so only the first one met gets
  // cases.
  std::erase_if(name, [](char each) { return each >= '0' && each <= '9'; });
  // The first language is skipped and stays in the name, so its entries form a kind apart from
  // those of the other languages.
  for (const char* language : std::span(GameData::language).subspan(1)) name = strings::Replaced(name, language, "*");
  return name;
}

// The type held decides the list, and each list starts with a value of another type. Cutting short
// counts bytes: nine become four, and a single one leaves nothing.
std::vector<std::pair<const char*, Value>> DamagedValues(const Value& sound) {
  using Limits = std::numeric_limits<int>;
  if (const auto* text = std::get_if<std::string>(&sound)) {
    return {{"a number", 7}, {"empty", ""}, {"garbage", kGarbage}, {"cut short", text->substr(0, text->size() / 2)}};
  }
  if (std::holds_alternative<float>(sound)) {
    return {{"text", kGarbage}, {"negative", -7.0f}, {"huge", 3e38f}, {"not a number", NAN}};
  }
  return {{"text", kGarbage}, {"negative", -7}, {"large", 70000}, {"huge", Limits::max()}, {"least", Limits::min()}};
}

/// Makes permissions bind this process even when it is root's.
void GiveUpOverride() {
  // A pid of 0 means the calling thread. The current sets are read first, so that writing them
  // back changes nothing but the one capability, without which root too is bound by the write
  // permissions.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
  syscall(SYS_capget, &header, capabilities.data());
  capabilities[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  syscall(SYS_capset, &header, capabilities.data());
}

void SetWritable(const std::string& folder, bool writable) {
  const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    fs::permissions(entry, fs::perms::owner_write, change);
  }
  // The iterator yields only what lies inside the folder, so the folder itself needs its own call.
  fs::permissions(folder, fs::perms::owner_write, change);
}

void ExpectComplaint(const Phone& phone) {
  if (phone.complaints() == 0) throw std::runtime_error("The log says nothing of the damage");
}

}  // namespace

Damage::Damage() {
  // Filled completely before any case is made, because the cases keep references to these
  // elements.
  for (int variant = 0; variant < PlayedFolder::kVariants; ++variant) played_.emplace_back(variant);
  AddFolderCases(played_.front());
  std::set<std::string> kinds;
  for (const PlayedFolder& played : played_) {
    for (const std::string& file : played.Files()) {
      // A mode's saves differ in their level, of which the game reads only the current one.
      if (kinds.insert(file).second) AddFileCases(played, file);
    }
  }
  for (const PlayedFolder& played : played_) {
    // The sorted copy makes the choice of key for each kind, and with it the numbering of the
    // cases, independent of the order in which the preferences are stored.
    for (const auto& [key, value] : std::map(played.preferences().begin(), played.preferences().end())) {
      if (kinds.insert(KindOf(key)).second) AddValueCases(played, key);
    }
  }
}

void Damage::Run(Trial& trial) const {
  // Trials count from 1, so trial 1 is the full disk and trial 2 the read-only folder. A number
  // past the last case makes at throw.
  const Case& chosen = cases_.at(trial.number - 1);
  trial.Describe(chosen.name);
  chosen.run(trial);
}

void Damage::AddFolderCases(const PlayedFolder& played) {
  const auto fill = [&played](Trial& trial) {
    Phone phone(trial, played.CopyFor(trial));
    FullDisk::During([&] {
      played.ExpectPlayable(phone);
      // Stopped while the disk is still full, so that whatever is written on the way out meets the
      // damage too. The game is then played again with space available, to see that it recovers.
      phone.Stop();
    });
    ExpectComplaint(phone);
    played.ExpectPlayable(phone);
  };
  const auto protect = [&played](Trial& trial) {
    Phone phone(trial, played.CopyFor(trial));
    // Has to precede the check, or a run as root would write to the folder regardless. The copy is
    // made earlier, while writing is still allowed.
    GiveUpOverride();
    SetWritable(trial.DataFolder(), false);
    played.ExpectPlayable(phone);
    phone.Stop();
    ExpectComplaint(phone);
    SetWritable(trial.DataFolder(), true);
    played.ExpectPlayable(phone);
  };
  cases_.push_back({"a full disk", fill});
  cases_.push_back({"a read-only data folder", protect});
}

void Damage::AddFileCases(const PlayedFolder& played, const std::string& file) {
  using Harm = void (*)(const std::string& path);
  static constexpr std::pair<const char*, Harm> kHarms[]{
      {"empty", [](const std::string& path) { fs::resize_file(path, 0); }},
      {"cut short", [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
      {"garbage", [](const std::string& path) { files::Write(path, kGarbage); }},
      {"JSON of another shape", [](const std::string& path) { files::Write(path, "[-1, {}]"); }},
      {"a folder", [](const std::string& path) { fs::remove(path), fs::create_directories(path + "/inside"); }}};
  for (const auto& [name, harm] : kHarms) {
    // Name, harm and file are copied, since the case runs long after this loop, while the played
    // folder is only referred to.
    const auto run = [&played, file, name = name, harm = harm](Trial& trial) {
      Phone phone(trial, played.CopyFor(trial));
      harm(trial.DataFolder() + "/" + file);
      played.ExpectPlayable(phone, file == kStore ? std::optional("") : std::nullopt);
      // Which harm went unnoticed tells whether the game ever reads the file.
      trial.Count(phone.complaints() > 0 ? "files, logged: " + KindOf(file)
                                         : fmt::format("files, unnoticed: {} ({})", KindOf(file), name));
    };
    cases_.push_back({fmt::format("the file {}: {}", file, name), run});
  }
}

void Damage::AddValueCases(const PlayedFolder& played, const std::string& key) {
  for (const auto& [name, damaged] : DamagedValues(played.preferences().at(key))) {
    const auto run = [&played, key, value = damaged](Trial& trial) {
      Install install = played.CopyFor(trial);
      // The store is a temporary that is gone at the end of this statement, so the damaged value
      // is in place before the phone is made.
      PreferenceStore(trial.DataFolder() + "/" + kStore).Set(key, value);
      Phone phone(trial, install);
      played.ExpectPlayable(phone, key);
      trial.Count(phone.complaints() > 0 ? "values: logged" : "values: unnoticed");
    };
    cases_.push_back({fmt::format("the preference \"{}\": {}", key, name), run});
  }
}

}  // namespace vx
