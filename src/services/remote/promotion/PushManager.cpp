/*
 * Runs cross-promotion from download to panel. A loading pass picks a configuration, filters its
 * apps, fetches their packs and reads them into assetDic; a few more passes follow at intervals.
 * Each scene change drops the old cells and spawns a hidden panel on the new scene's canvas. Push,
 * called by the game or after a scene change in Auto mode, fills that panel from assetDic and
 * shows it, but not before one pass has finished. Show reports go through a timed queue, while
 * click and install reports are sent directly.
 */
#include "services/remote/promotion/PushManager.h"

#include <algorithm>

#include "core/state/MPlayerPrefs.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/ads/AdManager.h"
#include "services/remote/ContentServer.h"
#include "services/remote/promotion/Push.h"

namespace vx {
namespace {

// Serves both as the file's name on the server and as that of the saved copy.
constexpr const char* kConfigName = "PushConfig";
constexpr float kConfigTimeout = 4;
constexpr float kPackTimeout = 8;
constexpr float kPassInterval = 45;
constexpr float kReportInterval = 5;

// What the preference under an app's package id says.
constexpr int kNotInstalled = 1;
constexpr int kInstalled = 2;

std::string ConfigPath() { return Platform::Get().folders.persistent + "/" + kConfigName; }
std::string PackPath(const std::string& package) {
  return Platform::Get().folders.persistent + "/PushAsset/" + package;
}

}  // namespace

// OnCreated sets _instance, so it has to run during the spawn for the last line to have something
// to return.
PushManager& PushManager::Instance() {
  if (!_instance) {
    Stage::Get().root().Spawn(
        [](Object& root) -> Object& { return root.AddChild("PushManager").Add<PushManager>().object(); });
  }
  return *_instance;
}

// The manager outlives its scene, and with it the loaded packs and the report queue; a new canvas
// has to be found after every change.
void PushManager::OnCreated() {
  _instance = this;
  object().KeepAcrossScenes();
  Stage::Get().onSceneChanged.Join(*this, &PushManager::OnSceneChanged);
}

// The old list has to go first: PushOne skips the packages in it, and the new panel would stay
// without their cells.
void PushManager::OnSceneChanged(const std::string& scene) {
  showedDic.clear();
  FindCanvas(scene);
  if (showMode == ShowMode::Auto) CallAfter(Delay, &PushManager::Push);
}

// The canvas is the root's child that bears the scene's name. The panel starts inactive, because
// becoming visible is what makes it lay out its cells.
void PushManager::FindCanvas(const std::string& scene) {
  for (const auto& child : Stage::Get().root().children()) {
    if (child->name == scene) canvas = *child;
  }
  if (!canvas || !panelTemplate) return;
  panel = canvas->Spawn<PushPanelCtrl>(panelTemplate);
  panel->object().SetActive(false);
}

// ---- Loading

Routine PushManager::LoadConfig() {
  ContentServer::Answer answer;
  // An empty serverURL stays an empty address instead of becoming the bare file name.
  const std::string configURL = serverURL.empty() ? "" : serverURL + kConfigName;
  co_await ContentServer::Fetch(configURL, kConfigTimeout, &answer);
  pushConfig = PushConfig::Parse(answer.body);
  const bool isFresh = pushConfig.has_value();
  // Only an answer that parsed replaces the saved copy, so a bad one cannot spoil the fallback.
  // The order is server, saved copy, built-in resource.
  if (isFresh && !files::Write(ConfigPath(), answer.body)) Log::Error("File Write error:{}", ConfigPath());
  if (!pushConfig) pushConfig = PushConfig::Parse(files::Read(ConfigPath()).value_or(""));
  if (!pushConfig) pushConfig = PushConfig::Parse(Resources::Get().LoadText(resourceURL).value_or(""));
  Log::Info("『PushManager』Json pull State:{}", isFresh ? "True" : "False");
  if (!pushConfig) co_return;

  AfterLoadConfig();
  // Packs are fetched only with a fresh configuration; with a fallback, the pass makes do with
  // those on disk.
  if (isFresh) co_await DownLoadAssetBundle();
  co_await LoadAsset();
  isLoadOver = true;
  StartRoutine(&PushManager::ContinueDownload);
}

// The game itself has to leave the list before InstallCheck, which would otherwise count and
// record it like any promoted app.
void PushManager::AfterLoadConfig() {
  std::erase_if(pushConfig->PushList, [this](const PushItem& item) {
    return eliminateSelf && item.packageName == AndroidUtil::OwnPackage();
  });
  SetPanelData();
  InstallCheck();
}

// Starts from layout in each pass. In Server mode only the three PanelSetting sizes are
// overwritten; sizeMode, DesignSize and PanelHeight remain those of layout.
void PushManager::SetPanelData() {
  psd = layout;
  if (psd.sizeMode == SizeMode::Server) static_cast<PanelSetting&>(psd) = pushConfig->panelSetting;
}

// An app present when first seen is stored as installed without a report; only a later change from
// 1 to 2 sends one. Nothing here sets the value back, so an app that was removed again still
// counts as installed.
void PushManager::InstallCheck() {
  InstalledList.clear();
  for (const PushItem& item : pushConfig->PushList) {
    const std::string& package = item.packageName;
    const bool isInstalled = AndroidUtil::IsPackageInstalled(package);
    if (MPlayerPrefs::GetOrCreateInt(package, isInstalled ? kInstalled : kNotInstalled) == kNotInstalled &&
        isInstalled) {
      MPlayerPrefs::SetInt(package, kInstalled);
      FlurryReport::PushStateReport(PushState::Installed, package);
    }
    const bool promotedAnyway = pushConfig->PushMode_Install || item.PushMode_Install;
    if (MPlayerPrefs::GetInt(package) == kInstalled && !promotedAnyway) InstalledList.insert(package);
  }
  // InstalledList holds only ids from the list, and those are distinct, so the difference cannot
  // fall below zero.
  pushCount = static_cast<int>(pushConfig->PushList.size() - InstalledList.size());
}

Routine PushManager::DownLoadAssetBundle() {
  if (const std::string folder = PackPath(""); !files::Exists(folder)) {
    Log::Info("Create Directory");
    files::MakeFolder(folder);
  }
  Log::Info("Start DownLoad Asset");
  for (const PushItem& item : pushConfig->PushList) {
    const std::string path = PackPath(item.packageName);
    // A cached pack is kept when its size equals the announced one. Both sides are floats, so a
    // large size is rounded alike on each.
    if (const auto cached = files::Read(path); cached && static_cast<float>(cached->size()) == item.assetSize) continue;
    const std::string url = serverURL + item.packageName;
    Log::Info("{}", url);
    ContentServer::Answer answer;
    co_await ContentServer::Fetch(url, kPackTimeout, &answer);
    // The answer must parse before it is written, so a failed or damaged download leaves an
    // earlier pack in place.
    const bool stored =
        answer.success && PushAsset::Parse(item.packageName, answer.body) && files::Write(path, answer.body);
    Log::Info("DownLoad {}:{}", stored ? "True" : "False", path);
  }
}

Routine PushManager::LoadAsset() {
  for (const PushItem& item : pushConfig->PushList) {
    const std::string& package = item.packageName;
    // A pack that has been read stays as it is for the rest of the run; later passes add only
    // those still absent.
    if (assetDic.contains(package)) continue;
    const std::optional<std::string> pack = files::Read(PackPath(package));
    if (const auto asset = pack ? PushAsset::Parse(package, *pack) : std::nullopt) assetDic.emplace(package, *asset);
    co_await NextFrame();  // each is decoded to check it
  }
}

Routine PushManager::ContinueDownload() {
  // From 4, the values 4, 3, 2, 1 and 0 let five further passes through; the next call finds -1
  // and stops.
  if (DownLoadTimes-- < 0) co_return;
  co_await Seconds(kPassInterval);
  StartRoutine(&PushManager::LoadConfig);
}

// ---- The panel

void PushManager::Push() {
  if (!pushConfig || pushCount < pushConfig->minPushCount || !isLoadOver || !panel) return;
  const int before = ShowedCount();
  // Equal counts mean that every app that may be promoted has its cell. Otherwise all are tried
  // again, since later passes may have brought more packs.
  if (before != pushCount) {
    for (const PushItem& item : pushConfig->PushList) PushOne(item.packageName);
  }
  for (const auto& [package, cell] : showedDic) {
    if (pushConfig->PushMode_random) cell->SetSiblingIndex(Platform::Get().random.Int(0, before));
    Report(PushState::Show, package);
  }
  // Comes after the cells are added: on being shown, the panel asks ShowedCount how many it must
  // fit.
  panel->object().SetActive(true);
  if (ShowedCount() > 0) {
    Log::Info("<DebugMessage> Set Banner false");
    ADController::_instance->SetBannerVisibility(false);
  }
  Log::Info("<DebugMessage> showedDic_Count : {}", ShowedCount());
}

void PushManager::PushOne(const std::string& package) {
  const bool isShown = std::ranges::any_of(showedDic, [&](const auto& shown) { return shown.first == package; });
  if (!assetDic.contains(package) || isShown || InstalledList.contains(package)) return;
  Object& cell =
      panel->contentGLG().Spawn([&](Object& list) -> Object& { return cellTemplate(list, assetDic.at(package)); });
  cell.scale = GetPushCellScale();
  // Written vx::Push because plain Push is this class's method.
  auto& link = cell.Add<vx::Push>();
  link.packageName = package;
  Button& button = cell.Get<Button>() ? *cell.Get<Button>() : cell.Add<Button>();
  button.onClick.Join(link, [package] { FlurryReport::PushStateReport(PushState::Click, package); });
  button.onClick.Join(link, &vx::Push::OnClick);
  showedDic.emplace_back(package, cell);
}

// In Auto mode a PanelHeight of 110 over a DesignSize of 220 by 220 gives a scale of 0.5. Both
// sides of DesignSize must be set, as they are divisors and start at zero.
Vec2 PushManager::GetPushCellScale() const {
  return (psd.sizeMode == SizeMode::Auto ? Vec2(psd.PanelHeight) : psd.CellSize) / psd.DesignSize;
}

// The cells stay in showedDic, so the next Push in this scene shows them again without spawning
// them.
void PushManager::Pull() {
  if (panel) panel->object().SetActive(false);
  AdManager::_instance->RequestBanner();
}

// ---- Reports

void PushManager::Report(PushState kind, const std::string& package) {
  queue.emplace_back(package, kind);
  if (queue.size() == 1) StartRoutine(&PushManager::QueueReport);
}

Routine PushManager::QueueReport() {
  // An entry stays in the queue until it is sent, so Report sees a size of 1 only when no routine
  // is running, and there is never a second one. Three cells shown together are reported after 5,
  // 10 and 15 seconds.
  while (!queue.empty()) {
    co_await Seconds(kReportInterval);
    FlurryReport::PushStateReport(queue.front().second, queue.front().first);
    queue.pop_front();
  }
}

}  // namespace vx
