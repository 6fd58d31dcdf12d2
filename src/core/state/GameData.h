// The player's lasting state: language, progress in every mode and the facts of the install. The run-long object
// sets up the defaults at every start; everything else is class-wide and goes straight to the preferences.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/LevelRecord.h"
#include "engine/Hook.h"
#include "engine/scene/Component.h"

namespace vx {

class GameData : public Component {
 public:
  static inline Ref<GameData> _instance;
  static inline RunLocal<bool> TestMode;

  static constexpr std::array<const char*, 20> language{
      "English", "Spanish",  "Portuguese", "German", "French",    "Italian", "Dutch",   "Russian", "Polish", "Swedish",
      "Czech",   "Japanese", "Hungarian",  "Korean", "Norwegian", "Thai",    "Finnish", "Danish",  "Hindi",  "Arabic"};

  // Connected before the object is created.
  static inline Hook<void(int themeID)> setFirstTheme;
  static inline Hook<void()> fixCountryPlans;
  static inline Hook<void()> drawExperimentGroups;
  static inline Hook<void()> checkNetwork;
  static inline Hook<void()> focusLost;

  /// The current language, to which all progress below belongs.
  static std::string lang();
  static void onLanguageChange();

  /// The highest unlocked level of the main sequence.
  static int level() { return LevelOf(lang()); }
  static int LevelOf(const std::string& languageName);
  static void SetLevel(int level);
  /// The main levels passed in all languages together.
  static int allLanguage_Level();
  static int playingLevel();
  static void SetPlayingLevel(int level);
  static int dailyIndex();
  static void SetDailyIndex(int index);
  static int picLevel();
  static void SetPictureLevel(int level);
  static int phraseLevel();
  static void SetPhraseLevel(int level);
  static int emojilevel();
  static void SetEmojilevel(int level);

  static bool HasRated(int level);
  static int GetRated(int level);
  static void SetRated(int level, int rating);
  static void DeleteRated(int level);
  /// Moves a rating stored before ratings had a language to its English key; false when there is none.
  static bool MigrateRating(int level);
  static bool isHaslevelRate();
  static int DailyID();

  /// Whole days since the install; -1 when its time is not known.
  static int InstallDays();
  /// The version first installed; 0 when it is not known.
  static float StartVersion();
  /// The same in tenths: 44 for version 4.4.
  static int GetStartBundleVersion();
  /// Whether the player still runs the version first installed.
  static bool isNewPlayer();
  /// The running version in tenths, as the content server names it: 51 for version 5.1.
  static int VersionCode();
  /// True only for the first call after an install or an update.
  static bool IsUpdateVersion();

  /// The mobile network's country, or "unknown".
  static std::string GetISOCountryCode();
  static bool isTestArea(const std::vector<std::string>& codes);
  static bool isTestArea(std::string_view code);

  // Levels count from 1. A level that the table does not have is logged and gives nothing.
  static std::optional<LevelRecord> GetValue(int level);
  static int GetLevelCount();
  static int levelcount() { return GetLevelCount(); }
  /// The count by which the new-level list goes; it has a resource of its own.
  static int GetLevelCount(const std::string& languageName);
  static std::optional<PictureLevel> GetPictureRiddles(int level);
  static int GetPicCount();
  static std::optional<PictureLevel> GetPhraseRiddles(int level);
  static int GetPhraseCount();
  static std::optional<EmojiLevel> GetEmojiQuestion(int level);
  static int GetEmojiCount();
  /// Past the end of the list it begins again.
  static std::optional<DailyQuestion> GetDailyQuestion(int index);

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFocus(bool focused) override;

  void InitData();
  void OnNewPlayer();
  void InitTest() { drawExperimentGroups(); }
  void CheckNetWork() { checkNetwork(); }
  /// Moves the ratings stored before they had a language to the English keys.
  void test();
};

}  // namespace vx
