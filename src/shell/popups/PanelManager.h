// Opens and closes the popups of a scene over a dimming mask, at most two at a time, and answers the back key.
#pragma once

#include "engine/ui/Image.h"
#include "shell/popups/Popup.h"

namespace vx {

class PanelManager : public Component {
  using Id = PopupId;
  using Then = const Callback&;

 public:
  static inline Ref<PanelManager> single;

  Ref<Image> mask;
  Ref<PopupBase> activePanel;  ///< the popup opened first and still open
  Ref<PopupBase> subPanel;     ///< the one over it
  /// Where a scene sets both forms of the level-complete panel, the ranking experiment picks one.
  Ref<PopupBase> successPanel_normal;
  Ref<PopupBase> successPanel_rank;

  static bool hasRanking();

  /// `then` runs when the popup has grown. Nothing happens when the scene lacks the popup or another is in its way.
  /// Over an open popup it takes the usual time and drops `then`.
  void Open(PopupId id, float dt = kPopupTime, Then then = {});
  /// `then` runs when the popup has gone.
  void Close(PopupId id, float dt = kPopupTime, Then then = {});
  bool IsOpen(PopupId id) const;

  /// Closes the top popup as the back key does.
  void CloseActivePanel();
  /// Closes the popup opened first, if the back key may.
  void CloseActivePanel(float dt, Then then);

  void OpenPanelAsSub(PopupBase& popup);
  void SetSubPanel(PopupBase& popup);
  void OpenSubPanel(float dt = kPopupTime, Then then = {});
  void SetMaskTrue(float alpha, float dt);
  void SetMaskFalse(float dt);

  void OpenShopPanel(float dt = kPopupTime, Then then = {}) { Open(Id::Shop, dt, then); }
  void CloseShopPanel(float dt = kPopupTime, Then then = {}) { Close(Id::Shop, dt, then); }
  void OpenSettingPanel(float dt = kPopupTime, Then then = {}) { Open(Id::Setting, dt, then); }
  void CloseSettingPanel(float dt = kPopupTime, Then then = {}) { Close(Id::Setting, dt, then); }
  void OpenLanguagePanel(float dt = kPopupTime, Then then = {}) { Open(Id::Language, dt, then); }
  void CloseLanguagePanel(float dt = kPopupTime, Then then = {}) { Close(Id::Language, dt, then); }
  void OpenThemePanel(float dt = kPopupTime, Then then = {}) { Open(Id::ThemePanel, dt, then); }
  void CloseThemePanel(float dt = kPopupTime, Then then = {}) { Close(Id::ThemePanel, dt, then); }
  void OpenThemeChange(float dt = kPopupTime, Then then = {}) { Open(Id::ThemeChange, dt, then); }
  void CloseThemeChange(float dt = kPopupTime, Then then = {}) { Close(Id::ThemeChange, dt, then); }
  void OpenPausePanel(float dt = kPopupTime, Then then = {}) { Open(Id::Pause, dt, then); }
  void ClosePausePanel(float dt = kPopupTime, Then then = {}) { Close(Id::Pause, dt, then); }
  void OpenQuitPanel(float dt = kPopupTime, Then then = {}) { Open(Id::Quit, dt, then); }
  void CloseQuitPanel(float dt = kPopupTime, Then then = {}) { Close(Id::Quit, dt, then); }
  void OpenRatePanel(float dt = kPopupTime, Then then = {}) { Open(Id::Rate, dt, then); }
  void CloseRatePanel(float dt = kPopupTime, Then then = {}) { Close(Id::Rate, dt, then); }
  void OpenSuccessPanel(float dt = kPopupTime, Then then = {}) { Open(Id::Success, dt, then); }
  void CloseSuccessPanel(float dt = kPopupTime, Then then = {}) { Close(Id::Success, dt, then); }
  void OpenDailyPanel(float dt = kPopupTime, Then then = {}) { Open(Id::Daily, dt, then); }
  void CloseDailyPanel(float dt = kPopupTime, Then then = {}) { Close(Id::Daily, dt, then); }
  void OpenMissionPanel(float dt = kPopupTime, Then then = {}) { Open(Id::Mission, dt, then); }
  void CloseMissionPanel(float dt = kPopupTime, Then then = {}) { Close(Id::Mission, dt, then); }
  void OpenCheckPanel(float dt = kPopupTime, Then then = {}) { Open(Id::Check, dt, then); }
  void CloseCheckPanel(float dt = kPopupTime, Then then = {}) { Close(Id::Check, dt, then); }
  void OpenDailyChallenge(float dt = kPopupTime, Then then = {}) { Open(Id::DailyChallenge, dt, then); }
  void CloseDailyChalleng(float dt = kPopupTime, Then then = {}) { Close(Id::DailyChallenge, dt, then); }
  void OpenEndPanel(float dt = kPopupTime, Then then = {}) { Open(Id::End, dt, then); }
  void CloseEndPanel(float dt = kPopupTime, Then then = {}) { Close(Id::End, dt, then); }
  void OpenCoinBox(float dt = kPopupTime, Then then = {}) { Open(Id::CoinBox, dt, then); }
  void CloseCoinBox(float dt = kPopupTime, Then then = {}) { Close(Id::CoinBox, dt, then); }
  void OpenTriviaSuccessPanel(float dt = kPopupTime, Then then = {}) { Open(Id::TriviaSuccess, dt, then); }
  void CloseTriviaSuccessPanel(float dt = kPopupTime, Then then = {}) { Close(Id::TriviaSuccess, dt, then); }
  void OpenAdfree(float dt = kPopupTime, Then then = {}) { Open(Id::AdFree, dt, then); }
  void CloseAdfree(float dt = kPopupTime, Then then = {}) { Close(Id::AdFree, dt, then); }
  void OpenPicRewardPanel(float dt = kPopupTime, Then then = {}) { Open(Id::PicReward, dt, then); }
  void ClosePicRewardPanel(float dt = kPopupTime, Then then = {}) { Close(Id::PicReward, dt, then); }
  void OpenTicketPanel(float dt = kPopupTime, Then then = {}) { Open(Id::Ticket, dt, then); }
  void CloseTicketPanel(float dt = kPopupTime, Then then = {}) { Close(Id::Ticket, dt, then); }
  void OpenUpdataPanel(float dt = kPopupTime, Then then = {}) { Open(Id::Update, dt, then); }
  void CloseUpdataPanel(float dt = kPopupTime, Then then = {}) { Close(Id::Update, dt, then); }
  void OpenSurprisePanel(float dt = kPopupTime, Then then = {}) { Open(Id::Surprise, dt, then); }
  void CloseSurprisePanel(float dt = kPopupTime, Then then = {}) { Close(Id::Surprise, dt, then); }
  void OpenFailPanel() { Open(Id::TriviaFail); }
  void CloseFailPanel() { Close(Id::TriviaFail); }
  void OpenDailyMissionPanel(float dt = kPopupTime, Then then = {}) { Open(Id::DailyMission, dt, then); }
  void CloseDailyMissionPanel(float dt = kPopupTime, Then then = {}) { Close(Id::DailyMission, dt, then); }

 private:
  void OnAttached() override { single = this; }
  void OnCreated() override;
  void OnFrame(float dt) override;
  void OnBackKey();
  void Raise(PopupBase& popup, float dt, Then then);
  /// Takes the popup opened first off the stack; one over it takes its place.
  void DropActivePanel(float dt);

  Tween maskTrue;
  Tween maskFalse;
};

}  // namespace vx
