// A whole game for a test to play. It starts on first use, so the `With` calls before that set the stage:
//   Play game = Play::NewInstall().With("Language", "German");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drive/Harness.h"
#include "engine/TypeName.h"
#include "platform/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/ReportedEvent.h"
#include "support/TempDir.h"

namespace vx {

class Play {
 public:
  /// How many game seconds a player waits for something to appear before the test fails.
  static constexpr double kPatience = 15;

  /// An empty data folder, at the loading scene.
  static Play NewInstall() { return Play(nullptr); }
  /// A returning player without coins, in the home scene of theme 0, with the intro over and nothing on offer.
  static Play AtHome();
  /// The same player with the tutorial over, in the riddle scene, on the newest English level, which is ready to play.
  /// support/Board.h plays it.
  static Play AtLevel(int level);

  Play&& With(std::string key, PreferenceStore::Value value) &&;
  Play&& WithCoins(int coins) && { return std::move(*this).With("Total Coin", coins); }
  Play&& WithTheme(int id) && { return std::move(*this).With("ThemeType", id); }
  /// A JSON object, as for --settings; several add up.
  Play&& WithSettings(const std::string& json) &&;
  /// A test meets only the banner, unless it asks for these formats too. "app_open" is the third; from level 6 on it
  /// covers the home scene until it is closed.
  Play&& WithAdverts(const std::vector<std::string>& formats = {"interstitial", "rewarded"}) &&;
  Play&& WithAssets(std::string folder) &&;
  Play&& WithScreen(ScreenSize screen) &&;
  Play&& WithDate(DateTime date) &&;
  Play&& WithSeed(std::uint32_t seed) &&;
  Play&& WithSystemLanguage(std::string language) &&;
  Play&& InTestMode() &&;
  /// Hears of every frame from the first, as a measurement does.
  Play&& OnEachFrame(std::function<void(const Harness::Frame&)> watch) &&;

  /// Ends the run, and on next use starts another on the same data folder and finds its way to the same place.
  void Restart();

  void Wait(double seconds) { harness().Wait(seconds); }
  /// Throws, which fails the test, when patience runs out.
  void WaitUntil(const std::string& what, const std::function<bool()>& condition, double patience = kPatience);
  void WaitForScene(const std::string& name);
  /// Until the home scene has played its intro, made its offer and come to rest.
  void WaitForIntro();
  /// "" waits until no popup is open.
  void WaitForPopup(const std::string& name);

  // Each waits until a tap can reach such an object, and taps the first one.
  void Tap(const std::string& name);
  void TapText(const std::string& text);
  template <class T>
  void Tap() {
    TapWhere(NameOf(typeid(T)), [](const ScreenItem& item) { return item.object->Get<T>() != nullptr; });
  }
  void TapWhere(const std::string& what, const std::function<bool(const ScreenItem&)>& matches);
  void Back() { harness().Send(KeyEvent{Key::Back}); }
  /// Waits for a rewarded advert, watches it for so long, which by default is to its end, and closes it.
  void WatchAdvert(double seconds = 3.1);

  std::string Scene() { return harness().game.stage.sceneName(); }
  /// The topmost open popup, or "".
  std::string Popup();
  /// Whether some visible text holds `text`.
  bool Shows(const std::string& text);
  bool CanTap(const std::string& name);
  /// The first T on a shown object; throws when there is none.
  template <class T>
  T& Find() {
    for (T* each : harness().game.stage.root().GetAll<T>()) {
      if (each->object().IsShown()) return *each;
    }
    throw std::runtime_error("No " + NameOf(typeid(T)) + " is shown");
  }
  /// What breaks the rules of the look on this screen: small, overlapping, cut-off or covered controls and texts,
  /// and characters that the fonts lack. With a popup open, only the popups are judged.
  std::vector<std::string> LayoutFaults();

  PreferenceStore& prefs() { return harness().game.platform.prefs(); }
  int Coins() { return prefs().GetInt("Total Coin"); }
  /// The names of the clips played since the last call.
  std::vector<std::string> TakeSounds() { return std::exchange(state_->sounds, {}); }
  /// All that has reached the outside services from this data folder, oldest first.
  std::vector<ReportedEvent> Events() const { return ReportedEvent::ReadAll(DataPath("analytics.jsonl")); }
  /// The events since the last call, each as "Coins group_2=250".
  std::vector<std::string> TakeEvents();
  std::string DataPath(const std::string& name) const { return state_->folder.Path("data/" + name); }
  LogCapture& log() { return state_->log; }
  Harness& harness();

 private:
  /// Plays from the loading scene to where the test begins.
  using Arrive = std::function<void(Play&)>;

  struct State : Referable {
    LogCapture log;
    TempDir folder;
    Options options;
    std::vector<std::pair<std::string, PreferenceStore::Value>> presets;
    std::string systemLanguage = "English";
    Arrive arrive;
    std::vector<std::string> sounds;
    std::size_t eventsTaken = 0;
    std::function<void(const Harness::Frame&)> watch;
    std::unique_ptr<Harness> harness;
  };

  explicit Play(Arrive arrive);

  std::unique_ptr<State> state_ = std::make_unique<State>();
};

}  // namespace vx
