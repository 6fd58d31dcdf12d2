// The names of the preference keys that several parts of the game share.
#pragma once

namespace vx {

struct PlayerKeyManager {
  static constexpr const char* sound = "Sound";
  static constexpr const char* music = "Music";
  static constexpr const char* coin = "Total Coin";
  static constexpr const char* date = "Date";  ///< of the last sign-in
  static constexpr const char* signdays = "Sign Days";
  static constexpr const char* totalSignDays = "Total_signdays";
  static constexpr const char* LEVEL = "Level";  ///< follows a language's name
  static constexpr const char* LANGUAGE = "Language";
  static constexpr const char* collectionCount = "CollectionCount";
  static constexpr const char* tutorialstep = "Tutorial Step";  ///< -1 once the first-level guide is over
  static constexpr const char* BONUS_COUNT = "Bonus Count";
  static constexpr const char* revealItems = "SearchNunbers";
  static constexpr const char* removeItems = "DeleteNumbers";
  static constexpr const char* missionday = "Mission Day";
  static constexpr const char* startVersion = "StartVersion";
  static constexpr const char* installLanguage = "InstallLanguage";
  static constexpr const char* adFree = "Ad For Free";  ///< 1 once adverts were removed
};

}  // namespace vx
