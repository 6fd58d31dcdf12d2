// Pulls level corrections from the content server: stores their pictures, rewrites the device's copies of the word
// files and records what it applied. Nothing else in the game reads these files.
#pragma once

#include "engine/scene/Component.h"
#include "services/remote/corrections/ModifyConfig.h"

namespace vx {

class PullManager : public Component {
 public:
  /// The last cycle found corrections applied, and none left.
  bool isAllModified = false;

 private:
  void OnStarted() override;
  void CopyWordFile();
  void InitLocalConfig();

  // One cycle, in order.
  void DownLoadConfig() { StartRoutine(&PullManager::DownLoadConfigCor); }
  Routine DownLoadConfigCor();
  void DownloadWebpAsset();
  void GetModifyList();
  void PullWebpAssets() { StartRoutine(&PullManager::StartPullWebp); }
  Routine StartPullWebp();
  Routine PullPictures(ModifyItem item);
  void SaveLocalConfig(const ModifyItem& item);
  void ContinueDownLoad();

  // These answer false when the disk failed, so that the correction is tried again.
  static bool SaveXml(const std::string& language, const ModifyItem& item);
  static bool Saves(const ModifyConfig& record, const std::string& path);

  std::string appversion;
  ModifyConfig localConfig;
  ModifyConfig serverConfig;
  std::vector<ModifyItem> ModifyList;  // what this cycle is to apply
  int ModifyCount = 0;                 // and how much of it remains
  int downloadTimes = 4;
};

}  // namespace vx
