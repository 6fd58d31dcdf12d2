/*
 * Runs a visit to the home scene. OnCreated publishes the instance and handles a new login day;
 * OnStarted then lowers the coin panel, releases the three save objects and starts the music. The
 * buttons hand their work to PanelManager and CutAnim. StartAnim calls ShowOffer when its intro is
 * over, and the first offer that applies is made.
 */
#include "shell/home/StartGame.h"

#include "analytics/experiments/ExperimentHooks.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/device/AudioManager.h"
#include "core/saves/SaveClass.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "platform/Log.h"
#include "shell/coins/CoinPanel.h"
#include "shell/debug/LogView.h"
#include "shell/home/CoinBox.h"
#include "shell/legacy/PanelMask.h"
#include "shell/popups/PanelManager.h"
#include "shell/settings/ThemeChange.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr int kLastGuideStep = 3;

// Steps 0 to 3 mean that the guide is still running; a negative step, or 4 and above, means that
// it is over.
bool IsGuideOver() {
  const int step = MPlayerPrefs::GetInt(PlayerKeyManager::tutorialstep);
  return step < 0 || step > kLastGuideStep;
}

}  // namespace

void StartGame::OnCreated() {
  _instance = this;
  if (!MPlayerPrefs::HasKey("UpScreen")) FlurryMsg::ReportScreenSize();
  if (GameCommon::isDayPass()) {
    GameCommon::UpdateLoginDays();
    ExperimentHooks::OnNewLoginDay();
  }
}

void StartGame::OnStarted() {
  LogView::_instance->object().SetActive(GameData::TestMode);
  HideCoinPanel();
  EmojiSaveClass::ReleaseSaveObject();
  SaveClass::ReleaseSaveObject();
  PicSaveClass::ReleaseSaveObject();
  AudioManager::PlayMusic();
}

void StartGame::LoadGame() {
  AudioManager::PlaySound(AudioManager::playbtnclick);
  FlurryMsg::Report_OnClickPlay();
  // With 100 levels, level 100 still starts the game, but 101 opens the level scene instead, and
  // the playing level stays as it was.
  if (GameData::level() > GameData::levelcount()) return LoadPackage();
  GameData::SetPlayingLevel(GameData::level());
  CutAnim::single->LoadScene_Game();
}

void StartGame::LoadPackage() {
  AudioManager::PlayClick();
  CutAnim::single->LoadScene_Level();
}

void StartGame::Shopping() {
  Log::Info("shop");
  const Ref<PopupBase> shop = PopupBase::Find(PopupId::Shop);
  // The shop may not exist yet, hence the first test. While it is open, another tap does nothing
  // and makes no sound.
  if (shop && shop->object().IsActive()) return;
  PanelManager::single->OpenShopPanel();
  AudioManager::PlaySound(AudioManager::playbtnclick);
  HideCoinPanel();
}

void StartGame::CloseShopping() {
  AudioManager::PlayClick();
  PanelMask::_instance->ClosePanel(false);
}

void StartGame::OnSettingBtnClick() {
  AudioManager::PlaySound(AudioManager::playbtnclick);
  PanelManager::single->OpenSettingPanel(kPopupTime, {*this, [] { Log::Info("SetttingPanel Open Callback"); }});
}

void StartGame::CloseSetting() {
  AudioManager::PlayClick();
  PanelManager::single->CloseSettingPanel(kPopupTime, {*this, [] { Log::Info("SetttingPanel Close Callback"); }});
}

void StartGame::ShowCoinPanel() { CoinPanel::single->SetHighSorting(); }

void StartGame::HideCoinPanel() { CoinPanel::single->SetNormalSorting(); }

void StartGame::ShowOffer() {
  // A quick player is on the way out already, and a one-time offer would be spent unseen behind the cover.
  if (CutAnim::single->IsChanging()) return;
  // CoinBox sets its key only when it pays, so a chest that was offered but not claimed comes up
  // again on the next visit, ahead of the other offers.
  if (!CoinBox::WasClaimed()) {
    PanelManager::single->OpenCoinBox();
    HideCoinPanel();
  } else if (isUpdateReminderDue()) {
    initUpdate();
  } else {
    ShowDaily();
  }
}

void StartGame::ShowDaily() {
  // While the guide runs, the sign-in isn't even checked, and control goes straight on to the
  // theme offer.
  if (IsGuideOver()) {
    const bool isDue = checkSignInDay();
    Log::Info("sign-in due: {}", isDue);
    // Returning here keeps the theme offer from opening on top of the sign-in.
    if (isDue) return openSignIn();
  }
  // OnHidden counts the flag up, so it is 0 only until the home scene is first left. If a sign-in
  // took the first visit, the theme offer doesn't come up here again in this run.
  if (changeFlag == 0) ThemeChange::single->Open();
}

}  // namespace vx
