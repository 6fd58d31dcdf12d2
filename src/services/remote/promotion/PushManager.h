// Cross-promotion ("push"): fetches and caches what to promote, and shows the panel of our other apps on request.
#pragma once

#include <deque>
#include <map>
#include <set>

#include "analytics/reporters/FlurryReport.h"
#include "services/remote/promotion/PushPanelCtrl.h"

namespace vx {

/// Whether the panel shows by itself after every scene change, or only on `Push`.
enum class ShowMode { Auto, Custom };

class PushManager : public Component {
 public:
  /// Without a manager it makes one that has nothing to show.
  static PushManager& Instance();

  Template panelTemplate;  ///< carries a PushPanelCtrl
  std::function<Object&(Object& parent, const PushAsset& asset)> cellTemplate;
  /// A size mode of Server replaces its sizes with the configuration's.
  PanelSettingData layout;
  ShowMode showMode = ShowMode::Custom;
  float Delay = 0;          ///< for the show mode Auto
  std::string serverURL;    ///< the folder of the configuration and the packs; may be empty
  std::string resourceURL;  ///< the built-in configuration
  bool eliminateSelf = true;

  /// Shows the panel in place of the banner, once enough apps are ready.
  void Push();
  /// Hides it, and asks for the banner again.
  void Pull();
  /// Queued reports leave one at a time.
  void Report(PushState kind, const std::string& package);

  int ShowedCount() const { return static_cast<int>(showedDic.size()); }
  PanelSettingData GetPanelSettingData() const { return psd; }
  Vec2 GetPushCellScale() const;
  Ref<Object> GetCanvas() const { return canvas; }

 private:
  static inline Ref<PushManager> _instance;

  void OnCreated() override;
  void OnStarted() override { StartRoutine(&PushManager::LoadConfig); }
  void OnSceneChanged(const std::string& scene);
  void FindCanvas(const std::string& scene);

  // One loading pass, in order.
  Routine LoadConfig();
  void AfterLoadConfig();
  void SetPanelData();
  void InstallCheck();
  Routine DownLoadAssetBundle();
  Routine LoadAsset();
  Routine ContinueDownload();

  void PushOne(const std::string& package);
  Routine QueueReport();

  std::optional<PushConfig> pushConfig;
  PanelSettingData psd;
  std::map<std::string, PushAsset> assetDic;
  std::set<std::string> InstalledList;  // and therefore not promoted
  int pushCount = 0;                    // how many listed apps may be
  bool isLoadOver = false;
  int DownLoadTimes = 4;

  Ref<Object> canvas;
  Ref<PushPanelCtrl> panel;
  std::vector<std::pair<std::string, Ref<Object>>> showedDic;  // this scene's cells
  std::deque<std::pair<std::string, PushState>> queue;
};

}  // namespace vx
