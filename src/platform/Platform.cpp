#include "platform/Platform.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <mutex>
#include <random>
#include <utility>
#include <vector>

#include "platform/FolderLock.h"
#include "platform/HttpClient.h"
#include "platform/JavaBridge.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/RunLocal.h"
#include "platform/Settings.h"
#include "platform/TaskThread.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

constexpr double kCommitRetrySeconds = 2;

Platform* current = nullptr;

std::string AbsoluteFolder(const std::string& path) {
  std::error_code ignored;
  std::string folder = fs::absolute(path, ignored);
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  return folder;
}

Folders PrepareFolders(const PlatformOptions& options) {
  if (options.dataDir.empty()) throw StartError("No data folder is given");
  const std::string data = AbsoluteFolder(options.dataDir);
  Folders folders{.persistent = data, .cache = data + "/cache", .assets = AbsoluteFolder(options.assetsDir)};
  std::error_code error;
  if (!fs::is_directory(folders.assets, error)) throw StartError("There is no asset folder at " + folders.assets);
  fs::create_directories(folders.cache, error);
  if (error) Log::Error("Could not make the folder {}: {}", folders.cache, error.message());
  return folders;
}

/// Addresses also come from a server, so only web pages and mail are opened: never a local file or a program.
void OpenInBrowser(const std::string& url) {
  static constexpr std::array kSchemes{"https://", "http://", "mailto:"};
  if (url.empty()) return;
  if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) {
    Log::Warning("Not opening {}: it is neither a web nor a mail address", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Could not open {}: {}", url, SDL_GetError());
  }
}

}  // namespace

struct Platform::Parts {
  Parts(const Platform& platform, const PlatformOptions& options)
      : settings(platform.folders.assets + "/settings.json", options.settingsFile),
        lock(platform.folders.persistent),
        prefs(platform.folders.persistent + "/preferences.db"),
        java(platform.time),
        serviceThread(platform.time) {}

  /// The two may post to each other: both are idle once the UI thread ran nothing while the other came to rest.
  void WaitForThreads() {
    std::uint64_t tasksRun = java.uiThread().WaitIdle();
    std::uint64_t tasksRunBefore = 0;
    do {
      serviceThread.WaitIdle();
      tasksRunBefore = std::exchange(tasksRun, java.uiThread().WaitIdle());
    } while (tasksRun != tasksRunBefore);
  }

  std::vector<std::function<void()>> TakePosted() {
    std::lock_guard guard(postedMutex);
    return std::exchange(posted, {});
  }

  Settings settings;
  FolderLock lock;
  PreferenceStore prefs;
  double nextCommitTime = 0;
  HttpClient http;
  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;
  JavaBridge java;
  TaskThread serviceThread;
};

Platform::Platform(const PlatformOptions& options)
    : folders(PrepareFolders(options)),
      device(Device::Detect(options.screen)),
      time(options.simulatedDate),
      random(options.seed ? *options.seed : std::random_device()()),
      openUrl(OpenInBrowser),
      parts_(std::make_unique<Parts>(*this, options)) {
  if (current) throw std::logic_error("Only one platform may exist at a time");
  current = this;
}

Platform::~Platform() {
  // The threads go first, as their tasks use everything else; and all that the game and the services left behind is
  // destroyed while the platform still answers.
  parts_->java.uiThread().Stop();
  parts_->serviceThread.Stop();
  parts_->TakePosted();
  RunState::ResetAll();
  services = {};
  parts_->java.Clear();
  current = nullptr;
}

Platform& Platform::Get() {
  if (!current) throw std::logic_error("No platform exists");
  return *current;
}

const Settings& Platform::settings() const { return parts_->settings; }
PreferenceStore& Platform::prefs() { return parts_->prefs; }
HttpClient& Platform::http() { return parts_->http; }
JavaBridge& Platform::java() { return parts_->java; }
TaskThread& Platform::serviceThread() { return parts_->serviceThread; }

void Platform::PostToGame(std::function<void()> task) {
  std::lock_guard guard(parts_->postedMutex);
  parts_->posted.push_back(std::move(task));
}

void Platform::BeginFrame() {
  // One thread at a time under a simulated clock, so that tasks due in the same frame keep one order.
  const bool inStep = time.IsSimulated();
  if (inStep) parts_->WaitForThreads();
  for (TaskThread* thread : {&parts_->java.uiThread(), &parts_->serviceThread}) {
    thread->ReleaseDue();
    if (inStep) parts_->WaitForThreads();
  }
  for (const auto& task : parts_->TakePosted()) RunGuarded(task);
}

void Platform::EndFrame() {
  const double now = time.Elapsed();
  if (now >= parts_->nextCommitTime && !parts_->prefs.Commit()) parts_->nextCommitTime = now + kCommitRetrySeconds;
}

}  // namespace vx
