// The home scene's controller: the day's login, the Play, shop and settings buttons, and the one offer of a visit.
#pragma once

#include "engine/Hook.h"
#include "engine/scene/Component.h"

namespace vx {

class StartGame : public Component {
 public:
  static inline Ref<StartGame> _instance;
  /// How often a home scene was left in this run.
  static inline RunLocal<int> changeFlag;

  // The update prompt, which calls ShowDaily when it is done.
  static inline Hook<bool()> isUpdateReminderDue;
  static inline Hook<void()> initUpdate;
  // The daily sign-in; the first also keeps its answer in the sign-in record.
  static inline Hook<bool()> checkSignInDay;
  static inline Hook<void()> openSignIn;

  void LoadGame();
  void LoadPackage();
  void Shopping();
  void CloseShopping();
  void OnSettingBtnClick();
  void CloseSetting();
  void ShowCoinPanel();
  void HideCoinPanel();

  /// After the intro: the first chest, else the update prompt, else ShowDaily.
  void ShowOffer();
  /// The daily sign-in, else the theme offer on the first visit of a run.
  void ShowDaily();

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnHidden() override { ++*changeFlag; }
};

}  // namespace vx
