/*
 * Reports the events of the emoji and picture modes through one shared type, Mode, with one
 * constant for each. The public operations only pick a constant and the words, and Mode builds the
 * parameter and hands the event to FlurryMsg unless the mode is muted.
 */
#include "analytics/reporters/ModeReport.h"

#include <fmt/core.h>

#include "analytics/reporters/FlurryMsg.h"
#include "core/state/MPlayerPrefs.h"

namespace vx {
namespace {

// Levels are divided without subtracting 1, so level 49 gives "Passed_0" and level 50 "Passed_1",
// while FlurryMsg::LevelGroup still puts 50 in group 0.
constexpr int kLevelsPerBucket = 50;

struct Mode {
  const char* levelEvent;
  const char* firstStartKey;
  // A function and not a flag, so that it is asked anew at each report.
  bool (*muted)();

  void Report(const char* event, const std::string& parameter, const std::string& value) const {
    if (!muted()) FlurryMsg::Report(event, parameter, value);
  }
  void ReportAdvert(const char* source) const { Report("AdsSource", "FullAds", source); }
  void ReportLevel(const char* outcome, int level) const {
    Report(levelEvent, fmt::format("{}_{}", outcome, level / kLevelsPerBucket), std::to_string(level));
  }
  void ReportFirstStart() const {
    // Muting is tested before the mark is set. A muted start therefore doesn't use up the one
    // report, which can still go out at a later start.
    if (muted() || MPlayerPrefs::HasKey(firstStartKey)) return;
    MPlayerPrefs::SetBool(firstStartKey, true);
    Report(levelEvent, "Passed_0", "Start");
  }
};

constexpr Mode kEmoji{"EmojiModeLevel", "FirstEmoji", [] { return false; }};
// The picture mode's events are silent while isPhraseMode is set, first start included.
constexpr Mode kPicture{"PictureModeLevel", "FirstPicture", [] { return *PictureModeReport::isPhraseMode; }};

}  // namespace

void EmojiModeReport::Report_FullAds() { kEmoji.ReportAdvert("EmojiMode"); }
void EmojiModeReport::Report_Levelpass(int level) { kEmoji.ReportLevel("Passed", level); }
void EmojiModeReport::Report_AnswerWrong(int level) { kEmoji.ReportLevel("Wrong", level); }
void EmojiModeReport::Report_OnFirstStart() { kEmoji.ReportFirstStart(); }

void PictureModeReport::Report_FullAds() { kPicture.ReportAdvert("PictureMode"); }
void PictureModeReport::Report_StartWithTicket() { kPicture.Report("PictureMode", "Start", "Ticket"); }
void PictureModeReport::Report_StartWithCoin() { kPicture.Report("PictureMode", "Start", "Coin"); }
// A start paid for with a video is counted among the advert sources, not under "PictureMode" like
// the ticket and coin starts.
void PictureModeReport::Report_StartWithVideo() { kPicture.ReportAdvert("PlayPictureMode"); }
void PictureModeReport::Report_GetKeyByAd() { kPicture.ReportAdvert("GetMoreKey"); }
void PictureModeReport::Report_Levelpass(int level) { kPicture.ReportLevel("Passed", level); }
void PictureModeReport::Report_AnswerWrong(int level) { kPicture.ReportLevel("Wrong", level); }
void PictureModeReport::Report_OnFirstStart() { kPicture.ReportFirstStart(); }

}  // namespace vx
