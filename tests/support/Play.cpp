/*
 * Runs the whole game for a test and acts on it as a player would. The With methods only gather
 * options, presets and settings in the shared state. The first call that needs the game goes
 * through harness(), which starts it and brings it to the wanted scene, so everything must be set
 * up before that. From then on waits step the game frame by frame, taps are built on those waits,
 * and checks read the items on screen.
 */
#include "support/Play.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

#include "engine/draw/Typesetter.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "platform/Files.h"
#include "riddle/level/GameControl.h"
#include "scenes/kit/Kit.h"
#include "shell/debug/LogView.h"
#include "shell/home/StartAnim.h"
#include "shell/popups/Panel.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

// Both limits are in canvas units, and LayoutFaults forgives half a unit on each.
constexpr float kSmallestTarget = 100;
constexpr float kSmallestText = 34;
/// Sprites have clear margins, so rectangles may touch by this much.
constexpr float kTolerance = 6;

Rect BoundsOf(const Object& object) { return object.CanvasPose().Bounds(object.LocalRect()); }

// Both sides of the shared area must exceed the tolerance: a strip of 40 by 5 is no overlap.
bool Overlap(const Rect& a, const Rect& b) {
  const Vec2 shared = a.Intersection(b).Size();
  return shared.x > kTolerance && shared.y > kTolerance;
}

/// Something to tap, as opposed to a surface that only swallows taps.
bool IsControl(const ScreenItem& item) {
  return item.tappable && item.object->Get<Button>() && item.object->size.x < ui::Screen().Size().x;
}

}  // namespace

// A fixed seed and date make runs repeatable. The last call writes a settings file that allows the
// banner and no other advert format.
Play::Play(Arrive arrive) {
  state_->options.platform = {.dataDir = state_->folder.Path("data"),
                              .assetsDir = VEXTORA_ASSETS_DIR,
                              .seed = 1,
                              .simulatedDate = DateTime(2027, 3, 5, 10)};
  state_->arrive = std::move(arrive);
  std::move(*this).WithAdverts({});
}

Play Play::AtHome() {
  // The last sign-in lies ahead, so that none falls due on whichever day a test plays.
  return Play([](Play& game) { game.WaitForIntro(); })
      .WithCoins(0)
      .With("FirstTime", 1)
      .With("HasShowTheme", 1)
      .With("Date", "2999/01/01 00:00:00");
}

Play Play::AtLevel(int level) {
  Play game = AtHome();
  game.state_->arrive = [](Play& arriving) {
    arriving.WaitForIntro();
    CutAnim::single->LoadScene_Game();
    // The riddle scene's control exists before the transition is over, so both have to be checked.
    arriving.WaitUntil("the riddle scene", [] { return GameControl::single && !CutAnim::single->IsChanging(); });
    arriving.Wait(1);
  };
  return std::move(game)
      .With("Tutorial Step", -1)
      .With("EnglishLevel", level)
      .With("EnglishPlayingLevel", level)
      .With("AlreadyRate", 1)
      .With("HasShowAdPanel", 1);
}

// Presets are applied in the order given, so a later value for a key wins: With("Tutorial Step",
// 0) after AtLevel replaces its -1.
Play&& Play::With(std::string key, PreferenceStore::Value value) && {
  state_->presets.emplace_back(std::move(key), std::move(value));
  return std::move(*this);
}

// Merges into the settings written so far instead of replacing them. Nested objects are joined, so
// `load_after` can be added beside `formats`, but a list is replaced as a whole, and null removes
// a key.
Play&& Play::WithSettings(const std::string& json) && {
  const std::string& file = state_->options.platform.settingsFile = state_->folder.Path("settings.json");
  auto settings = nlohmann::json::parse(files::Read(file).value_or("{}"));
  settings.merge_patch(nlohmann::json::parse(json));
  files::Write(file, settings.dump());
  return std::move(*this);
}

Play&& Play::WithAdverts(const std::vector<std::string>& formats) && {
  nlohmann::json settings;
  (settings["local"]["adverts"]["formats"] = formats).push_back("banner");
  return std::move(*this).WithSettings(settings.dump());
}

Play&& Play::WithAssets(std::string folder) && {
  state_->options.platform.assetsDir = std::move(folder);
  return std::move(*this);
}

Play&& Play::WithScreen(ScreenSize screen) && {
  state_->options.platform.screen = screen;
  return std::move(*this);
}

Play&& Play::WithDate(DateTime date) && {
  state_->options.platform.simulatedDate = date;
  return std::move(*this);
}

Play&& Play::WithSeed(std::uint32_t seed) && {
  state_->options.platform.seed = seed;
  return std::move(*this);
}

Play&& Play::InTestMode() && {
  state_->options.testMode = true;
  return std::move(*this);
}

Play&& Play::OnEachFrame(std::function<void(const Harness::Frame&)> watch) && {
  state_->watch = std::move(watch);
  return std::move(*this);
}

Play&& Play::WithSystemLanguage(std::string language) && {
  state_->systemLanguage = std::move(language);
  return std::move(*this);
}

// Starts the game on first use and after a Restart. The harness is stored before `arrive` runs,
// because `arrive` calls back into this method and must find the running game instead of starting
// another.
Harness& Play::harness() {
  State& state = *state_;
  if (state.harness) return *state.harness;
  state.harness = std::make_unique<Harness>(state.options);
  state.harness->onStepped = state.watch;
  Game& game = state.harness->game;
  game.platform.device.systemLanguage = state.systemLanguage;
  // Presets go in before the start, where the game can read them. Taking them out of the state
  // means that a restarted game keeps what it saved itself.
  for (const auto& [key, value] : std::exchange(state.presets, {})) game.platform.prefs().Set(key, value);
  // Keeps only the file name of a clip. Without a slash, rfind gives npos, and adding 1 wraps to
  // 0, so the whole name is kept.
  game.stage.audio.onPlayed.Join(
      state, [&state](const AudioClip& clip) { state.sounds.push_back(clip.substr(clip.rfind('/') + 1)); });
  state.harness->Start();
  if (state.arrive) state.arrive(*this);
  return *state.harness;
}

// Carries the clock over, so the next game goes on from the moment this one ended. It is not
// started here but by the next call that needs it.
void Play::Restart() {
  state_->options.platform.simulatedDate = harness().game.platform.time.Now();
  state_->harness.reset();
}

// Tests the condition before the first step, so one that already holds costs no time. The game is
// started beforehand, so the condition may read its objects. `patience` shrinks by one frame per
// step, and time that the condition itself lets pass is not counted.
void Play::WaitUntil(const std::string& what, const std::function<bool()>& condition, double patience) {
  for (harness(); !condition(); patience -= Harness::kFrame) {
    if (patience < 0) {
      throw std::runtime_error(fmt::format("Waited in vain for {} (scene {}, popup \"{}\")", what, Scene(), Popup()));
    }
    harness().Step();
  }
}

void Play::WaitForScene(const std::string& name) {
  WaitUntil("the scene " + name, [&] { return Scene() == name; });
}

void Play::WaitForIntro() {
  WaitUntil("the home scene's intro", [&] {
    const auto* intro = harness().game.stage.root().GetInChildren<StartAnim>();
    return intro && intro->IsOver();
  });
  Wait(0.4);
}

void Play::WaitForPopup(const std::string& name) {
  WaitUntil("the popup \"" + name + "\"", [&] { return Popup() == name; });
}

void Play::Tap(const std::string& name) {
  TapWhere(name, [&](const ScreenItem& item) { return item.object->name == name; });
}

void Play::TapText(const std::string& text) {
  TapWhere("\"" + text + "\"", [&](const ScreenItem& item) { return item.text == text; });
}

void Play::TapWhere(const std::string& what, const std::function<bool(const ScreenItem&)>& matches) {
  // A player does not aim at what is still flying in.
  std::optional<Rect> last;
  // Compares the target's place in two successive frames and taps once its corner has moved by
  // less than 2 pixels: from 100 to 140 waits on, from 100 to 101 taps. If the target vanishes,
  // `last` is emptied and the comparison starts over.
  WaitUntil(what + " to take a tap", [&] {
    const std::vector<ScreenItem> items = harness().Items();
    const auto item =
        std::ranges::find_if(items, [&](const ScreenItem& each) { return each.tappable && matches(each); });
    const auto before = std::exchange(last, item == items.end() ? std::nullopt : std::optional(item->pixels));
    return last && before && Length(last->min - before->min) < 2;
  });
  harness().Tap(last->Centre());
}

void Play::WatchAdvert(double seconds) {
  WaitUntil("the advert", [&] { return Shows("This is a placeholder"); });
  Wait(seconds);
  Tap("CloseAdvert");
  Wait(0.1);
}

std::string Play::Popup() {
  const std::vector<std::string> popups = harness().Popups();
  return popups.empty() ? "" : popups.back();
}

// Finds `text` anywhere within an item's text, whereas TapText needs the whole text to match.
bool Play::Shows(const std::string& text) {
  return std::ranges::any_of(harness().Items(),
                             [&](const ScreenItem& item) { return item.text.find(text) != std::string::npos; });
}

bool Play::CanTap(const std::string& name) {
  return std::ranges::any_of(harness().Items(),
                             [&](const ScreenItem& item) { return item.tappable && item.object->name == name; });
}

// The count of events taken is kept in the state, so each call returns only what came since the
// last one.
std::vector<std::string> Play::TakeEvents() {
  const std::vector<ReportedEvent> all = Events();
  std::vector<std::string> texts;
  for (std::size_t& next = state_->eventsTaken; next < all.size(); ++next) texts.push_back(all[next].Text());
  return texts;
}

std::vector<std::string> Play::LayoutFaults() {
  std::vector<ScreenItem> items = harness().Items();
  // The testers' log is drawn over everything, the banner included.
  std::erase_if(items, [](const ScreenItem& item) { return item.object->GetInParents<LogView>() != nullptr; });
  // With a popup open, only what belongs to a panel is judged, not the scene behind it.
  if (!Popup().empty())
    std::erase_if(items, [](const ScreenItem& item) { return !item.object->GetInParents<Panel>(); });
  const Rect free{ui::Screen().min + Vec2{0, ui::kBannerHeight} - kTolerance, ui::Screen().max + kTolerance};

  std::vector<std::string> faults;
  for (const ScreenItem& item : items) {
    const Object& object = *item.object;
    // The banner's own text lies in the banner's place, but it is read like any other.
    const bool onBanner = object.parent()->name == "BannerAdvert";
    const auto fault = [&](const std::string& what) {
      faults.push_back(fmt::format("{} \"{}\" {}", object.name, item.text, what));
    };
    const Rect bounds = BoundsOf(object);
    const auto* label = object.Get<Label>();
    if (!label && !IsControl(item)) continue;

    // Content of a scroll view may run past the edges and under its neighbours, so it is spared
    // the checks for cut-off and overlap.
    const bool scrolls = object.GetInParents<ScrollView>();
    if (!scrolls && !onBanner && !(free.Contains(bounds.min) && free.Contains(bounds.max))) {
      fault("is cut off or under the banner");
    }
    if (label) {
      const TextMetrics metrics = label->Metrics();
      // Judged as drawn: a font size of 40 at a scale of 0.8 counts as 32 and is too small.
      const float size = metrics.fontSize * object.CanvasPose().scale.y;
      if (size < kSmallestText - 0.5f) fault(fmt::format("has text of size {:.0f}", size));
      if (metrics.missingGlyphs > 0) fault("has characters that no font holds");
    }
    if (!IsControl(item)) continue;
    if (std::min(bounds.Size().x, bounds.Size().y) < kSmallestTarget - 0.5f) fault("is too small to tap");
    // Looks only at the items after this one, so each pair is compared once. A control that sits
    // inside this one may overlap it.
    for (const ScreenItem& other : std::span(&item + 1, items.data() + items.size())) {
      if (!scrolls && IsControl(other) && !other.object->IsUnder(object) && Overlap(bounds, BoundsOf(*other.object))) {
        fault("overlaps " + other.object->name);
      }
    }
  }
  return faults;
}

}  // namespace vx
