// Every popup of the game, and the rules by which the panel manager opens and closes it.
#pragma once

namespace vx {

enum class PopupId {
  Shop,
  Setting,
  Language,
  ThemePanel,
  ThemeChange,
  Pause,
  Quit,
  Rate,
  Success,
  Daily,
  Mission,
  Check,
  DailyChallenge,
  End,
  CoinBox,
  TriviaSuccess,
  AdFree,
  PicReward,
  Ticket,
  Update,
  Surprise,
  TriviaFail,
  DailyMission,
};
inline constexpr int kPopupCount = static_cast<int>(PopupId::DailyMission) + 1;

struct PopupRules {
  PopupId id;
  const char* className;
  bool stacks = false;      ///< may open over an open popup; the others are refused then
  bool pauses = false;      ///< holds GameCommon's pause flag
  bool clicks = false;      ///< when it opens alone
  bool regrows = false;     ///< the popup under it grows back, rather than snapping back
  bool easytoClose = true;  ///< false where the popup's own buttons are the only way on
  float maskAlpha = 0.55f;
  // Log lines.
  const char* absentOnOpen = nullptr;
  const char* absentOnClose = nullptr;
  const char* onClose = nullptr;
};

const PopupRules& RulesOf(PopupId id);

}  // namespace vx
