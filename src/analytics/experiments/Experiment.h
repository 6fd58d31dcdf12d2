// An A/B switch. The player's group is a number under one preference key; without that key the switch is off, its
// readers take their usual path and it reports nothing. The switches themselves are constants: see Experiments.h.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vx {

struct Experiment {
  using Names = std::array<const char*, 4>;

  /// What the retention event counts. Days past `limit` are sent as "7+" or "30+".
  struct Retention {
    enum { InstallDays, LoginDays } counts = LoginDays;
    int limit = 30;
  };
  struct Parameters {
    const char* group = "Group";
    const char* videoAds = "VideoAds";
    const char* fullAds = "FullAds";
    const char* levelCount = "LevelCount";
  };

  static constexpr int CountOf(const Names& names) {
    int count = 0;
    for (const char* name : names) count += name != nullptr;
    return count;
  }

  const char* key;
  const char* event = key;
  Names variants{};  ///< by group; a switch without names goes by the group's number
  int groups = CountOf(variants);
  const char* otherVariant = variants[0];  ///< for a stored number that has no name
  const char* fixedVariant = nullptr;      ///< when set, every group reads as this
  const char* language = nullptr;          ///< when set, only its players are drawn...
  bool anyLanguageInTestMode = false;      ///< ...and, with this, testers
  bool retired = false;                    ///< off, whatever is stored
  bool reportsDraw = true;
  Parameters parameters;
  int lastReportedLevel = 30;
  Retention retention;

  bool HasTest() const;
  /// 0 without a stored group.
  int id() const;
  /// The variant's name.
  std::string GetType() const;
  /// Whether the switch is on and the player has this variant.
  bool Is(std::string_view variant) const { return HasTest() && GetType() == variant; }

  /// Whether the player may be drawn: a new player, of the right language.
  bool enableTestObj() const;
  /// Draws an eligible player who has no group yet.
  void InitTest() const;
  /// Stores the group, over any other, and reports it.
  void Join(int group) const;

  void Report_TestID() const { Send(parameters.group, GetType()); }
  void Report_VideoAds() const { Send(parameters.videoAds, GetType()); }
  void Report_FullAds() const { Send(parameters.fullAds, GetType()); }
  void Report_LevelPass() const { Send(parameters.levelCount, GetType()); }
  void Report_LevelPass(int level) const;
  void Report_Retention() const;

 protected:
  bool SpeaksItsLanguage() const;
  /// Sends the switch's event, if the switch is on.
  void Send(const std::string& parameter, const std::string& value) const;
  /// Sends a passed level as `levelEvent`, under the variant and the level's group, if the switch is on.
  void SendLevel(const std::string& levelEvent, int levelGroup, int level) const;
};

}  // namespace vx
