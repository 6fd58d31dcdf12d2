/*
 * Decides whether the update prompt is due and takes it from opening to closing. OnCreated parses
 * the fetched notice and InitUpdate, which must come later, acts on the result. Each way through
 * ends in ShowDaily, either at once or when the prompt has closed.
 */
#include "services/remote/update/UpdatePanel.h"

#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/Log.h"
#include "services/remote/AndroidUtil.h"
#include "services/remote/ContentServer.h"
#include "shell/home/StartGame.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

/// Counts every prompt of this install, whichever notice it came from.
constexpr const char* kCountKey = "RemindCounts";
constexpr int kForcedFrom = 100;

constexpr const char* kTestCountry = "cn";
constexpr const char* kTestVersionCode = "929";

}  // namespace

void UpdatePanel::OnCreated() {
  if (updatejson->empty()) return;
  updateJson = UpdateJson(updatejson);
  isNeedRemind = updateJson.update && isUpdate(*updateJson.update);
  MPlayerPrefs::GetOrCreateInt(kCountKey, 0);
}

bool UpdatePanel::isUpdate(const Update& notice) {
  const std::string country = GameData::TestMode ? kTestCountry : GameData::GetISOCountryCode();
  const std::string code = GameData::TestMode ? kTestVersionCode : std::to_string(GameData::VersionCode());
  Log::Info("nowCountry {}", country);
  const bool isSameApp = notice.NewAppID == AndroidUtil::OwnPackage();
  Log::Info("{}", isSameApp ? "Same" : "not same");
  // A successor that is already installed needs no prompt. The game's own id is exempt, as it
  // would always be found and no plain update would be offered.
  if (!isSameApp && AndroidUtil::IsPackageInstalled(notice.NewAppID)) return false;

  for (const UpdateItem& entry : notice.Type) {
    // The first match ends the search even when its reminders are used up, so an entry for every
    // country hides those after it.
    if (!entry.Matches(country, code)) continue;
    remindTimes = entry.RemindTimes;
    const bool isDue = MPlayerPrefs::GetInt(kCountKey) < remindTimes;
    if (isDue && entry.Country.empty()) Log::Info("{}", code);
    return isDue;
  }
  return false;
}

// The reminder limit doubles as the switch: 99 gives an optional prompt, 100 a forced one. It is
// known only once isUpdate has found a match.
bool UpdatePanel::IsForced() const { return remindTimes >= kForcedFrom; }

void UpdatePanel::InitUpdate() {
  Log::Info("hello : {}", ContentServer::Loggable(*updatejson));
  if (updatejson->empty()) {
    Log::Info("not init");
  } else if (isNeedRemind) {
    // Leaves without ShowDaily, which c_callback calls after the prompt.
    return Open();
  }
  StartGame::_instance->ShowDaily();
}

void UpdatePanel::Open() {
  PanelManager::single->OpenUpdataPanel(kPopupTime, {*this, &UpdatePanel::o_callback});
  Log::Info("paneltype {:d}", IsForced());
  UpdateBtn->SetActive(IsForced());
  UpdateAndLaterBtn->SetActive(!IsForced());
  // Without a store to go to, a forced prompt would be a dead end.
  panel().easytoClose = !IsForced() || !AndroidUtil::HasStore();
}

void UpdatePanel::o_callback() {
  Log::Info("Open");
  MPlayerPrefs::AddInt(kCountKey, 1);
}

void UpdatePanel::OnClickUpdate() {
  Log::Info("Update");
  // The notice is present here because InitUpdate opens the prompt only if isNeedRemind was set
  // from one. A forced prompt stays open after the jump.
  AndroidUtil::JumpToGoolge(updateJson.update->NewAppID);
  if (!IsForced()) Close();
}

void UpdatePanel::Close() { PanelManager::single->CloseUpdataPanel(kPopupTime, {*this, &UpdatePanel::c_callback}); }

void UpdatePanel::c_callback() {
  Log::Info("Close");
  // Clearing both keeps the prompt from returning with the next home scene, unless a notice is
  // fetched again.
  updatejson->clear();
  isNeedRemind = false;
  StartGame::_instance->ShowDaily();
}

}  // namespace vx
