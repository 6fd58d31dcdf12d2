/*
 * Chooses how a trial's game is started and what it finds on the phone. Plain is fixed but for the
 * trial's folder and number; Drawn begins with it and replaces parts by random draws. These share
 * the trial's generator, so adding or moving one changes what a seed gives from there on. The
 * result is described in full before it is returned, so a failure can be traced to its start.
 */
#include "endure/Install.h"

#include <array>

#include "analytics/experiments/Experiments.h"
#include "analytics/experiments/TestOption.h"
#include "core/state/GameData.h"
#include "core/state/PlayerKeyManager.h"
#include "endure/Trial.h"

namespace vx {
namespace {

// Width and height, in the ratios 9:16, 6:13 and 3:4. Plain takes the first, so their order
// matters.
constexpr std::array<ScreenSize, 3> kScreens{{{270, 480}, {270, 585}, {360, 480}}};
constexpr std::array kCoins{0, 14, 60, 400, 5000};
constexpr std::array kCountries{"", "us", "de", "br", "in"};
/// More than any language has, so that some players have passed them all.
constexpr int kHighestLevel = 320;
constexpr int kHighestModeLevel = 70;

// About half of the experiments get a group, and the rest stay unset as at a first start. An
// experiment that states fewer than 2 groups is drawn as if it had 2.
void DrawGroups(Trial& trial, Install& install) {
  std::vector<const Experiment*> experiments{&TestSurpriseChest, &UnlockLevelTest,  &UnlockRemindTest,   &CostTest,
                                             &ChallengeBtnTest,  &SpanishDailyTest, &PortugueseDailyTest};
  for (const TestOption::Row& row : TestOption::Rows()) experiments.push_back(&row.experiment);
  for (const Experiment* each : experiments) {
    if (trial.Chance(50)) install.presets[each->key] = trial.random().Int(0, std::max(2, each->groups));
  }
}

// Level keys begin with the language, as in "English_PicLevel", so the system language must be
// settled before this is called. It is preset as the game's language too, so that the levels
// belong to the language being played.
void DrawReturningPlayer(Trial& trial, Install& install) {
  const std::string& language = install.systemLanguage;
  auto& presets = install.presets;
  presets[PlayerKeyManager::LANGUAGE] = language;
  presets[PlayerKeyManager::coin] = trial.Pick(kCoins);
  presets[PlayerKeyManager::tutorialstep] = -1;
  presets[PlayerKeyManager::adFree] = trial.Chance(10);
  presets[PlayerKeyManager::startVersion] = trial.Chance(70) ? "5.1" : "4.2";
  presets["ThemeType"] = trial.random().Int(0, 2);
  presets[language + PlayerKeyManager::LEVEL] = trial.random().Int(2, trial.Chance(70) ? 60 : kHighestLevel);
  for (const char* mode : {"_PicLevel", "_PhraseLevel", "_EmojiLevel", "_DailyIndex"}) {
    if (trial.Chance(40)) presets[language + mode] = trial.random().Int(1, kHighestModeLevel);
  }
  DrawGroups(trial, install);
}

void DrawServices(Trial& trial, Install& install) {
  install.settings["country"] = trial.Pick(kCountries);
  nlohmann::json& local = install.settings["local"];
  local["network_connected"] = trial.Chance(90);
  // The longer delays here and in the store let play go on for seconds before an advert or a
  // payment is ready.
  local["adverts"] = {{"fails", trial.Chance(10)},
                      {"pays_after_closing", trial.Chance(30)},
                      {"load_after", trial.Chance(70) ? 0.5 : 6}};
  local["store"] = {{"declines", trial.Chance(10)}, {"paid_after", trial.Chance(60) ? 0.2 : 4}};
  if (trial.Chance(25)) install.servedFolder = VEXTORA_EXAMPLE_SERVER;
}

}  // namespace

// The fixed date keeps play independent of the machine's clock.
Install Install::Plain(const Trial& trial) {
  return {.options = {{.dataDir = trial.DataFolder(),
                       .assetsDir = VEXTORA_ASSETS_DIR,
                       .screen = kScreens.front(),
                       .seed = trial.number,
                       .simulatedDate = DateTime(2027, 3, 5, 10)}}};
}

Install Install::Drawn(Trial& trial) {
  Install install = Plain(trial);
  PlatformOptions& platform = install.options.platform;
  platform.screen = trial.Pick(kScreens);
  // The span reaches 29 February 2028, which is 361 days after the plain date.
  platform.simulatedDate = platform.simulatedDate->AddDays(trial.random().Int(0, 366));
  install.options.testMode = trial.Chance(15);
  trial.Count(install.options.testMode ? "installs: test mode" : "installs: as released");
  if (trial.Chance(50)) install.systemLanguage = trial.Pick(GameData::language);
  // The others are first starts, with no presets at all.
  if (trial.Chance(85)) DrawReturningPlayer(trial, install);
  DrawServices(trial, install);

  trial.Describe(fmt::format("{}, test mode {}, server {}, settings {}", install.systemLanguage,
                             install.options.testMode, !install.servedFolder.empty(), install.settings.dump()));
  nlohmann::json presets;
  for (const auto& [key, value] : install.presets) {
    // A preset holds one of several types, and visiting it lets JSON store the value as the type
    // it has.
    std::visit([&](const auto& held) { presets[key] = held; }, value);
  }
  trial.Describe(presets.dump());
  return install;
}

}  // namespace vx
