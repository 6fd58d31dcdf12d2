/*
 * Plays the game to fill a data folder, gives out copies of it to be damaged, and checks that the
 * game still works on them. The constructor plays in a process of its own and keeps the
 * preferences found afterwards. CopyFor then fills a trial's folder, and ExpectPlayable compares
 * its progress with the kept preferences before it plays on.
 */
#include "endure/PlayedFolder.h"

#include <algorithm>
#include <filesystem>

#include "analytics/experiments/Experiments.h"
#include "core/state/PlayerKeyManager.h"
#include "endure/Progress.h"
#include "endure/RandomPlayer.h"
#include "platform/PreferenceFile.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

constexpr int kInputsToPassLevels = 60;
constexpr int kInputsToBeginLevels = 2;
constexpr int kInputsAfterDamage = 25;

Install Online(const Trial& trial) {
  Install install = Install::Plain(trial);
  install.servedFolder = VEXTORA_EXAMPLE_SERVER;
  return install;
}

void PlayEveryMode(Trial& trial) {
  Phone phone(trial, Online(trial));
  phone.Start();
  PreferenceStore& firstRun = Platform::Get().prefs();
  // This first run serves to set preferences; the loop below restarts the game so that it begins
  // with them.
  firstRun.Set(PlayerKeyManager::tutorialstep, -1);
  firstRun.Set("EnglishLevel", 55);
  for (const Experiment* each :
       std::initializer_list<const Experiment*>{&TestSentence, &TestRank, &DailyQuizTest, &TriviaModeTest}) {
    // The trial's number serves as the group, so folders made under different numbers can cover
    // different groups.
    firstRun.Set(each->key, trial.number);
  }
  RandomPlayer player(phone);
  // The long tour is meant to pass levels and the short one to leave some begun, so that the
  // folder holds both. Coins and language are reset before each, whatever the last tour spent or
  // chose.
  for (const int inputs : {kInputsToPassLevels, kInputsToBeginLevels}) {
    Platform::Get().prefs().Set(PlayerKeyManager::coin, 900);
    Platform::Get().prefs().Set(PlayerKeyManager::LANGUAGE, "English");
    phone.Start();
    player.Tour(inputs);
  }
  Platform::Get().prefs().Set(PlayerKeyManager::LANGUAGE, "English");
  Platform::Get().prefs().Delete(PlayerKeyManager::adFree);
  phone.Stop();
  // Removed after the stop, when the game can no longer write it, so that no purchase is still
  // owed in the copies.
  files::Remove(trial.DataFolder() + "/unfinished-purchases");
}

}  // namespace

PlayedFolder::PlayedFolder(int variant) : making_(variant) {
  making_.NoteEnd(making_.RunApart(PlayEveryMode));
  if (making_.HasFailed()) {
    making_.PrintFailure();
    throw std::runtime_error("The game fails before anything is damaged");
  }
  preferences_ = PreferenceFile(making_.DataFolder() + "/preferences.db", PreferenceFile::Access::ReadOnly).ReadAll();
}

std::vector<std::string> PlayedFolder::Files() const { return FilesUnder(making_.DataFolder()); }

Install PlayedFolder::CopyFor(const Trial& trial) const {
  // Existing files are not overwritten but make the copy throw, so the trial's folder must not
  // hold any of these yet.
  fs::copy(making_.DataFolder(), trial.DataFolder(), fs::copy_options::recursive);
  return Online(trial);
}

void PlayedFolder::ExpectPlayable(Phone& phone, const std::optional<std::string>& damagedKey) const {
  phone.Start();
  phone.Wait(2);
  for (const auto& [key, value] : preferences_) {
    const bool isProgress = key == PlayerKeyManager::coin || CountsLevels(key);
    // The damaged key is taken as a prefix: "English" would also excuse "EnglishLevel". This check
    // comes before the tour, which may itself change coins and levels.
    if (!isProgress || (damagedKey && key.starts_with(*damagedKey))) continue;
    if (Platform::Get().prefs().Find(key) != value) throw std::runtime_error(key + " was not damaged, yet changed");
  }
  RandomPlayer(phone).Tour(kInputsAfterDamage);
}

std::vector<std::string> FilesUnder(const std::string& folder) {
  std::vector<std::string> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
  }
  // Directory order is unspecified, and sorting lets a seed pick the same file on any machine.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace vx
