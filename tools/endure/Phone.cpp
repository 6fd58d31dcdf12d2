/*
 * Runs the game inside this process and turns its faults into exceptions. Log lines reach Hear,
 * which records them and sets a flag; Frames steps the game and throws once that flag is set. Stop
 * saves the simulated clock and a new seed in the install, from which the next Start carries on.
 * An alarm, renewed by each start and each noted input, raises SIGALRM if the game hangs, and that
 * signal ends a process by default.
 */
#include "endure/Phone.h"

#include <unistd.h>

#include <thread>

#include "core/state/PlayerKeyManager.h"
#include "platform/HttpClient.h"
#include "platform/Strings.h"
#include "support/Listening.h"

namespace vx {
namespace {

/// Real seconds, far more than any start or frame needs on a busy machine under the sanitizers.
constexpr unsigned kHangTime = 60;

}  // namespace

class Phone::Server {
 public:
  explicit Server(const std::string& folder) {
    http_.set_mount_point("/", folder);
    listening_.emplace(http_);
  }
  std::string Address() const { return fmt::format("http://127.0.0.1:{}", listening_->port); }

 private:
  httplib::Server http_;
  // Declared after the server that it is given, so it is destroyed first, while that server still
  // exists.
  std::optional<Listening> listening_;
};

Phone::Phone(Trial& trial, Install install) : trial(trial), install_(std::move(install)) {
  Log::PrintFrom(LogType::Exception);
  if (!install_.servedFolder.empty()) {
    server_ = std::make_unique<Server>(install_.servedFolder);
    install_.settings["content_server"] = server_->Address();
    install_.settings["store_url"] = "https://store.example/app";
  }
  // The file is a copy of the settings, so the server's address has to be in them by now.
  files::Write(install_.options.platform.settingsFile = trial.folder.Path("settings.json"), install_.settings.dump());
}

Phone::~Phone() {
  Stop();
  // Otherwise the alarm could strike whatever this process does next.
  alarm(0);
}

void Phone::Start() {
  Stop();
  alarm(kHangTime);
  harness_ = std::make_unique<Harness>(install_.options);
  Platform& platform = harness_->game.platform;
  platform.device.systemLanguage = install_.systemLanguage;
  // Taken out of the install as they are set, so a restart keeps what the game has saved since.
  // They must be in place before the game starts below.
  for (const auto& [key, value] : std::exchange(install_.presets, {})) platform.prefs().Set(key, value);
  harness_->Start();
  trial.Count("starts");
}

void Phone::Stop() {
  if (!harness_) return;
  PlatformOptions& next = install_.options.platform;
  // The clock and the generator die with the harness, so both are read first. Drawing the next
  // seed from the game's own generator makes each run differ, yet repeat under the same first
  // seed.
  next.simulatedDate = harness_->game.platform.time.Now();
  next.seed = harness_->game.platform.random.Int(0, std::numeric_limits<int>::max());
  screen_.reset();
  harness_.reset();
}

// Does not throw, as it is called from within the game's logging. The flag is never cleared, so a
// fault also stops the frames of a later run.
void Phone::Hear(const LogLine& line) {
  if (line.type == LogType::Log) return;
  ++complaints_;
  const bool isMissing =
      line.text.starts_with("Localization Key Not Found") ||
      (!mayMissPictures && (line.text.starts_with("Missing sprite") || line.text.starts_with("Webp Load Error") ||
                            line.text.starts_with("There is no scene")));
  const bool isFault = line.type == LogType::Exception || isMissing;
  trial.journal.Write(isFault ? Journal::Entry::Fault : Journal::Entry::Step, "log: " + line.text);
  if (isFault) failed_ = true;
}

void Phone::Note(const std::string& input) {
  alarm(kHangTime);
  trial.journal.Write(Journal::Entry::Step,
                      fmt::format("{:8.2f} {}: {}", Platform::Get().time.Elapsed(), Place(), input));
  trial.Count("inputs");
}

void Phone::Frames(int count) {
  Platform& platform = harness_->game.platform;
  // Ends early when the game quits, so fewer frames than asked for may pass.
  for (; count > 0 && !stage().IsQuitting(); --count) {
    // An answer always arrives by the next frame, so that a seed gives the same play on any machine.
    while (platform.http().Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    harness_->Step();
    if (failed_) throw std::runtime_error("Stopped in " + Place());
    if (platform.prefs().GetInt(PlayerKeyManager::coin) < 0) throw std::runtime_error("The coins are below 0");
    // Reached only by frames that passed both checks above.
    if (afterFrame) afterFrame();
  }
  // Looks once per call, so a popup that opens and closes within it goes uncounted.
  CountPlace();
}

// Takes one frame more than the finger is held, so two by default.
void Phone::Tap(Vec2 pixel, int heldFrames) {
  Push(PointerEvent{PointerEvent::Phase::Down, pixel});
  Frames(heldFrames);
  Push(PointerEvent{PointerEvent::Phase::Up, pixel});
  Frames(1);
}

void Phone::Draw() {
  if (!screen_) screen_ = std::make_unique<Offscreen>(install_.options.platform.screen);
  screen_->Draw(stage());
  trial.Count("frames drawn");
}

std::vector<ScreenItem> Phone::Tappables() {
  std::vector<ScreenItem> items = harness_->Items();
  std::erase_if(items, [](const ScreenItem& item) { return !item.tappable; });
  return items;
}

std::string Phone::Place() {
  std::vector<std::string> names = harness_->Popups();
  names.insert(names.begin(), stage().sceneName());
  return strings::Join(names, " ");
}

// Counts changes and not frames: a popup that stays on top through ten calls counts once. The old
// names are replaced even when no popup is left, so the same popup counts again when it reopens.
void Phone::CountPlace() {
  const std::vector<std::string> popups = harness_->Popups();
  const std::string popup = popups.empty() ? "" : popups.back();
  if (std::exchange(popup_, popup) != popup && !popup.empty()) trial.Count("popups: " + popup);
  if (std::exchange(scene_, stage().sceneName()) != stage().sceneName()) trial.Count("scenes: " + scene_);
}

}  // namespace vx
