/*
 * Runs the game frame by frame without a window and reads back what is on its screen. Simulated
 * time advances only in Step, which Start, Wait and Send all go through. Taps, drags and typing
 * are built from Send, so each pointer event or key press gets a frame of its own. For the way
 * back, Items walks the object tree in canvas units and converts the results to screen pixels, the
 * unit that taps are given in.
 */
#include "drive/Harness.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include "engine/draw/Markup.h"
#include "engine/ui/Label.h"
#include "platform/HttpClient.h"
#include "platform/Strings.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

constexpr int kDragFrames = 10;
constexpr float kFaintest = 0.01f;

// Called in the constructor's initialiser, so that the game is already built with a date.
Options Simulated(Options options) {
  if (!options.platform.simulatedDate) options.platform.simulatedDate = TimeSource::MachineNow();
  return options;
}

}  // namespace

Harness::Harness(Options options) : game(Simulated(std::move(options))) {
  // The callback keeps this, so a harness must not be moved once built.
  game.platform.openUrl = [this](const std::string& url) { openedUrls.push_back(url); };
}

void Harness::Start() {
  started_ = true;
  game.Start();
  Step();
}

void Harness::Step() {
  if (game.stage.IsQuitting()) return;
  // A server answers in real time, and the game's time-outs must give it that time.
  if (game.platform.http().Busy()) std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
  // The clock moves first, so the stage's step already sees the time of the new frame.
  game.platform.time.Advance(kFrame);
  if (!onStepped) return game.stage.Step(kFrame);
  const double began = ThreadSeconds();
  game.stage.Step(kFrame);
  // Clearing the flag here makes an input mark one frame only. The listener's own work falls
  // outside the measured seconds.
  onStepped({ThreadSeconds() - began, std::exchange(inputSent_, false)});
}

double Harness::ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Rounds to the nearest frame: 0.02 seconds is 1.2 frames and runs one, while 0.005 seconds runs
// none.
void Harness::Wait(double seconds) {
  for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) Step();
}

void Harness::Tap(Vec2 pixel) {
  Send(PointerEvent{PointerEvent::Phase::Down, pixel});
  Send(PointerEvent{PointerEvent::Phase::Up, pixel});
}

// Takes 12 frames, or 0.2 seconds: one down, ten moves and one up. The first move is already a
// tenth of the way along, and the last one lands on the end point.
void Harness::Drag(Vec2 from, Vec2 to) {
  Send(PointerEvent{PointerEvent::Phase::Down, from});
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Send(PointerEvent{PointerEvent::Phase::Move, Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
  }
  Send(PointerEvent{PointerEvent::Phase::Up, to});
}

void Harness::Type(const std::string& text) {
  for (const std::string& character : strings::Characters(text)) {
    const Key key = character == "\n"   ? Key::Enter
                    : character == "\b" ? Key::Backspace
                    : character == " "  ? Key::Space
                    : character == "y"  ? Key::Y
                                        : Key::Other;
    // The text is pushed without a step, so it reaches the game in the same frame as the key sent
    // next.
    if (key != Key::Enter && key != Key::Backspace) game.stage.input.Push(TextEvent{character});
    Send(KeyEvent{key});
  }
}

void Harness::Send(InputEvent event) {
  game.stage.input.Push(std::move(event));
  inputSent_ = true;
  Step();
}

std::vector<ScreenItem> Harness::Items() {
  std::vector<ScreenItem> items;
  Collect(game.stage.root(), {}, Rect::Around({}, game.stage.viewport.CanvasSize()), items);
  return items;
}

/// Returns the visible text on and under `object`.
std::string Harness::Collect(Object& object, const Pose& parentPose, Rect clip, std::vector<ScreenItem>& items) {
  const Pose pose = parentPose.Nested(object.LocalPose());
  // Leaves out the whole subtree, so children of a hidden object are neither listed nor read.
  if (!object.IsActive() || pose.IsCollapsed() || object.opacity < kFaintest) return "";
  const Rect bounds = pose.Bounds(object.LocalRect());
  const bool inView = clip.Contains(bounds.Centre()) || !clip.Intersection(bounds).IsEmpty();
  const auto* label = object.Get<Label>();
  std::string text = inView && label && label->color.a >= kFaintest ? Markup(label->text).plain : "";

  // An index, because the children's entries are appended to the same vector and may make it
  // reallocate.
  const std::size_t index = items.size();
  // Only the object's own text counts here. A plain container is not listed for its children's
  // text, but still passes that text up to its parent.
  const bool listed = !text.empty() || (inView && object.takesTaps);
  if (listed) {
    const Viewport& viewport = game.stage.viewport;
    const Rect pixels =
        Rect::Around(viewport.CanvasToScreen(bounds.Centre()), bounds.Size() * viewport.PixelsPerUnit());
    // The hit test fails when something else covers the centre, so a button behind a popup is
    // listed but not tappable.
    const bool tappable = object.takesTaps && clip.Contains(bounds.Centre()) && PointerRouter::Listens(object) &&
                          PointerRouter::HitTest(game.stage.root(), bounds.Centre()) == &object;
    items.push_back({object, "", pixels, tappable});
  }

  // Narrowed only now, since an object's clipping applies to its children and not to itself.
  if (object.clips) clip = clip.Intersection(bounds);
  for (const auto& child : object.children()) {
    const std::string more = Collect(*child, pose, clip, items);
    // Empty parts add no space: children reading "Play", "" and "3" give "Play 3".
    text += text.empty() || more.empty() ? more : " " + more;
  }
  if (listed) items[index].text = text;
  return text;
}

std::vector<std::string> Harness::Popups() {
  std::vector<std::string> names;
  if (const Ref<PanelManager> panels = PanelManager::single) {
    for (const Ref<PopupBase>& popup : {panels->activePanel, panels->subPanel}) {
      if (popup) names.emplace_back(popup->rules.className);
    }
  }
  return names;
}

void Harness::Shot(const std::string& file) {
  // Made at the first shot, with the screen size of that moment, and kept for later ones.
  if (!offscreen_) offscreen_.emplace(game.platform.device.screen);
  offscreen_->Draw(game.stage);
  offscreen_->SavePng(file);
}

}  // namespace vx
