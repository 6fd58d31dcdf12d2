// The events of the emoji mode and of the picture mode.
#pragma once

#include "platform/RunLocal.h"

namespace vx {

class EmojiModeReport {
 public:
  static void Report_FullAds();
  static void Report_Levelpass(int level);
  static void Report_AnswerWrong(int level);
  static void Report_OnFirstStart();
};

/// The picture scene also serves the phrase mode, for which all of these stay silent.
class PictureModeReport {
 public:
  static inline RunLocal<bool> isPhraseMode;

  static void SetPhraseMode(bool active) { isPhraseMode = active; }
  static void Report_FullAds();
  static void Report_StartWithTicket();
  static void Report_StartWithCoin();
  static void Report_StartWithVideo();
  static void Report_GetKeyByAd();
  static void Report_Levelpass(int level);
  static void Report_AnswerWrong(int level);
  static void Report_OnFirstStart();
};

}  // namespace vx
