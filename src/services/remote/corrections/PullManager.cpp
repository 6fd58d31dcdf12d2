#include "services/remote/corrections/PullManager.h"

#include <pugixml.hpp>

#include <sstream>

#include "core/levels/WordFile.h"
#include "core/state/GameData.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Strings.h"
#include "services/remote/ContentServer.h"

namespace vx {
namespace {

constexpr float kConfigTimeout = 10;
constexpr float kPictureTimeout = 4;
constexpr float kCycleInterval = 10;

std::string Stored(const std::string& name) { return Platform::Get().folders.persistent + "/" + name; }
std::string localConfigPath() { return Stored("ModifyConfig"); }
std::string cacheConfigURL() { return Stored("ServerConfig"); }
std::string localWebpPath() { return Stored("ModifyAssets"); }
std::string localXmlPath() { return Stored("WordFile"); }

std::string ServerAddress(const std::string& appversion, const std::string& file) {
  return ContentServer::Address("LevelPull_Tevlo/" + appversion + "/" + file);
}

std::string PictureName(const ModifyItem& item, const std::string& language) {
  return item.words.GetData(language)->textureID + ".webp";
}
std::string DownloadedPicture(const ModifyItem& item, const std::string& language) {
  return Platform::Get().folders.cache + "/" + PictureName(item, language);
}
std::string StoredPicture(const ModifyItem& item, const std::string& language) {
  return fmt::format("{}/{}-{}_{}.webp", localWebpPath(), item.Package, item.Level, language);
}

bool Copy(const std::string& from, const std::string& to) {
  const std::optional<std::string> bytes = files::Read(from);
  if (!bytes) Log::Error("Could not read {}", from);
  return bytes && files::Write(to, *bytes);
}

std::optional<ModifyConfig> ReadLocalConfig() {
  return ModifyConfig::Parse(files::Read(localConfigPath()).value_or(""));
}

/// The server's answer, else the last one, else the local record.
std::string ConfigText(const ContentServer::Answer& answer) {
  if (answer.success) {
    Log::Info("拉取成功 : {}", ContentServer::Loggable(answer.body));  // "pulled"
    return answer.body;
  }
  if (const auto cached = files::Read(cacheConfigURL())) {
    Log::Info("拉取失败，使用拉取缓存 : {}", ContentServer::Loggable(*cached));  // "pull failed, using the cache"
    return *cached;
  }
  Log::Info("使用默认配置");  // "using the default"
  return files::Read(localConfigPath()).value_or("");
}

/// A key begins with its level's word. False, with nothing changed, when it is too short for the new one.
bool ReplaceWord(pugi::xml_node level, const LevelData& data) {
  const std::string key = level.child_value("Key");
  std::vector<std::string> old = strings::Characters(key);
  if (std::ssize(old) < strings::Length(data.word)) return false;
  old.resize(strings::Length(data.word));
  level.child("Key").text() = strings::Replaced(key, strings::Join(old), data.word).c_str();
  level.child("Word").text() = data.word.c_str();
  level.child("Left").text() = data.left.c_str();
  level.child("Right").text() = data.right.c_str();
  level.child("ID").text() = data.textureID.c_str();
  return true;
}

}  // namespace

void PullManager::OnStarted() {
  object().KeepAcrossScenes();
  appversion = Platform::Get().device.appVersion;
  Log::Info("{}", appversion);
  files::MakeFolder(localWebpPath());
  files::MakeFolder(localXmlPath());
  CopyWordFile();
  InitLocalConfig();
  DownLoadConfig();
}

void PullManager::CopyWordFile() {
  if (!GameData::IsUpdateVersion()) return Log::Info("dont copy");
  for (const std::string language : GameData::language) {
    Copy(Platform::Get().folders.assets + "/" + WordFile::ShippedPath(language),
         localXmlPath() + "/" + language + ".xml");
  }
}

void PullManager::InitLocalConfig() {
  const ModifyConfig empty{.appVersion = GameData::VersionCode()};
  Log::Info("appversion : {}", empty.appVersion);
  if (const auto stored = ReadLocalConfig()) {
    if (stored->appVersion >= empty.appVersion) return;
    for (const std::string& name : files::List(localWebpPath())) files::Remove(localWebpPath() + "/" + name);
  }
  Saves(empty, localConfigPath());
}

bool PullManager::Saves(const ModifyConfig& record, const std::string& path) {
  const std::string text = record.ToJson();
  return files::Read(path) == text || files::Write(path, text);
}

Routine PullManager::DownLoadConfigCor() {
  const std::string serveConfigURL = ServerAddress(appversion, "ServerConfig");
  ContentServer::Answer answer;
  co_await ContentServer::Fetch(serveConfigURL, kConfigTimeout, &answer);
  Log::Info("Progress : {:d}", answer.success);
  const std::optional<ModifyConfig> config = ModifyConfig::Parse(ConfigText(answer));
  if (!answer.error.empty()) Log::Info("{}", answer.error);
  Log::Info("@PullManager/ Config pull state : {}", answer.success ? "True" : "False");
  if (!config) co_return Log::Info("无法获取到任何配置");  // "no configuration to be had"
  serverConfig = *config;
  Saves(serverConfig, cacheConfigURL());
  DownloadWebpAsset();
}

void PullManager::DownloadWebpAsset() {
  GetModifyList();
  PullWebpAssets();
}

void PullManager::GetModifyList() {
  ModifyList.clear();
  localConfig = ReadLocalConfig().value_or(ModifyConfig{.appVersion = GameData::VersionCode()});
  if (serverConfig.appVersion != localConfig.appVersion)
    return Log::Info("@PullManager/AppVersion is not the same one！");
  if (serverConfig.ModifyList.empty()) return Log::Info("@PullManager/ServerConfig has no Item!");
  for (const ModifyItem& offered : serverConfig.ModifyList) {
    const ModifyItem* applied = localConfig.GetModifyItemFromLocal(offered);
    if (!applied || applied->version < offered.version) ModifyList.push_back(offered);
  }
  ModifyCount = static_cast<int>(ModifyList.size());
  Log::Info("Modify item count : {}", ModifyCount);
}

Routine PullManager::StartPullWebp() {
  for (const ModifyItem& item : ModifyList) {
    co_await PullPictures(item);
    co_await NextFrame();  // one without languages waits for no picture, yet rewrites the record
  }
  isAllModified = ModifyCount <= 0 && !localConfig.ModifyList.empty();
  if (isAllModified) co_return Log::Info("@@@ is all modified");
  Log::Info("@@@ is not all modified");
  co_await Seconds(kCycleInterval);
  Log::Info("@@@Download Assets Again");
  ContinueDownLoad();
}

void PullManager::ContinueDownLoad() {
  if (downloadTimes <= 0) return;
  --downloadTimes;
  DownLoadConfig();
}

Routine PullManager::PullPictures(ModifyItem item) {
  Log::Info("count : {}", item.ModifyLang.size());
  for (const std::string& language : item.ModifyLang) {
    const std::string url = ServerAddress(appversion, PictureName(item, language));
    const std::string path = DownloadedPicture(item, language);
    ContentServer::Answer answer;
    co_await ContentServer::Fetch(url, kPictureTimeout, &answer);
    if (!ContentServer::IsPicture(answer.body) || !files::Write(path, answer.body)) {
      Log::Info("Assets load failed :<p-l> {}-{}", item.Package, item.Level);
      co_return Log::Info("break 1");
    }
    Log::Info("{}", answer.body.size());
    Log::Info("{}", path);
    Log::Info("break 2");
  }
  SaveLocalConfig(item);
}

void PullManager::SaveLocalConfig(const ModifyItem& item) {
  for (const std::string& language : item.ModifyLang) {
    if (!Copy(DownloadedPicture(item, language), StoredPicture(item, language)) || !SaveXml(language, item)) return;
  }
  if (const ModifyItem* earlier = localConfig.GetModifyItemFromLocal(item)) {
    for (const std::string& language : earlier->ModifyLang) {
      if (!item.IsContainLanguage(language)) files::Remove(StoredPicture(item, language));
    }
  }
  localConfig.Replace(item.Package, item.Level, item);
  if (Saves(localConfig, localConfigPath())) --ModifyCount;
}

bool PullManager::SaveXml(const std::string& language, const ModifyItem& item) {
  const std::string path = localXmlPath() + "/" + language + ".xml";
  if (!files::Exists(path)) {
    Log::Info("XmlFile is null : {}", path);
    return true;
  }
  const std::string element = WordFile::ElementOf(item.Package, item.Level);
  pugi::xml_document document;
  if (!document.load_file(path.c_str()) ||
      !ReplaceWord(document.document_element().child(element.c_str()), *item.words.GetData(language))) {
    Log::Warning("{} stays as it is: it has no {} with room for the new word", path, element);
    return true;
  }
  std::ostringstream text;
  document.save(text);
  return files::Write(path, text.str());
}

}  // namespace vx
