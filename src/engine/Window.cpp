#include "engine/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "engine/Owned.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Stage.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vx {
namespace {

/// Leaves room for the window's frame.
constexpr float kShareOfDesktop = 0.92f;
constexpr float kSmallestHeight = 320;

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_SPACE: return Key::Space;
    case SDLK_y: return Key::Y;
    default: return Key::Other;
  }
}

/// Without a runtime folder no Wayland display can be reached, and Wayland's library would say so on the console
/// besides our own line: then SDL tries every driver but that one.
void PassOverUnreachableWayland() {
  const char* socket = SDL_getenv("WAYLAND_DISPLAY");
  if (SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_SOCKET") ||
      (socket && socket[0] == '/')) {
    return;
  }
  std::string others;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view name = SDL_GetVideoDriver(i);
    if (name == "wayland") continue;
    if (!others.empty()) others += ',';
    others += name;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

/// GL_RENDERER, for glGetString: the name of what draws OpenGL.
constexpr unsigned kGlRenderer = 0x1F01;

/// The name of the rasteriser behind an OpenGL renderer when it is the processor, which draws slower than the
/// game's own software path; empty for a GPU or a renderer of another kind.
std::string SoftwareRasteriser(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdl, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return {};
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return {};
  const std::string rasteriser(reinterpret_cast<const char*>(name));
  for (const std::string_view processor : {"llvmpipe", "softpipe", "SwiftShader"}) {
    if (rasteriser.find(processor) != std::string::npos) return rasteriser;
  }
  return {};
}

int SoftwareDriver() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software") return i;
  }
  return -1;
}

/// SDL's video system, open on a real display.
struct Display {
  Display() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    PassOverUnreachableWayland();
    // Without a display SDL falls back to a driver that shows nothing, which only serves when it was asked for.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER"))) {
      throw StartError("there is no display to open a window on (vextora-drive runs the game without one)");
    }
  }
  ~Display() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct Window::Video {
  Display display;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl;
  std::unique_ptr<Renderer> renderer;
};

Window::Window(const std::string& title, ScreenSize screen)
    : screen_(screen.width, screen.height), video_(std::make_unique<Video>()) {
  SDL_Rect desktop{0, 0, screen.width, screen.height};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop;
  const glm::ivec2 size = Fitted({room.x, std::min(room.y, screen_.y)}).Size();
  video_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!video_->window) throw StartError(std::string("cannot open a window: ") + SDL_GetError());

  const glm::ivec2 smallest = screen_ * (kSmallestHeight / screen_.y);
  SDL_SetWindowMinimumSize(video_->window.get(), smallest.x, smallest.y);
}

Window::~Window() = default;

void Window::Run(Stage& stage, const std::function<void()>& afterFirstFrame) {
  const TimeSource& time = Platform::Get().time;
  double last = time.Elapsed();
  double due = last;
  for (bool first = true; !stage.IsQuitting(); first = false) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, stage);
    const double now = time.Elapsed();
    const auto seconds = static_cast<float>(now - std::exchange(last, now));
    stage.Step(stage.IsFocused() || stage.runsInBackground ? seconds : 0);
    Present(stage);
    (stage.keepsScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    if (first && afterFirstFrame) afterFirstFrame();

    // A late frame is not made up for, and one that waited for the display has slept already.
    due = std::max(due + 1.0 / stage.targetFrameRate, time.Elapsed());
    std::this_thread::sleep_for(std::chrono::duration<double>(due - time.Elapsed()));
  }
}

void Window::Handle(const SDL_Event& event, Stage& stage) {
  using Phase = PointerEvent::Phase;
  Input& input = stage.input;
  switch (event.type) {
    case SDL_QUIT:
      // A phone takes the focus from an app before it ends it, and that is when clocks are saved.
      stage.SetFocused(false);
      stage.Quit();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input.Push(PointerEvent{event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                              ToScreen(event.button.x, event.button.y)});
      break;
    case SDL_MOUSEMOTION: input.Push(PointerEvent{Phase::Move, ToScreen(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEWHEEL:
      input.Push(WheelEvent{ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
      break;
    case SDL_KEYDOWN:
      if (const Key key = KeyOf(event.key.keysym.sym); !event.key.repeat || key == Key::Backspace) {
        input.Push(KeyEvent{key});
      }
      break;
    case SDL_TEXTINPUT: input.Push(TextEvent{event.text.text}); break;
    case SDL_WINDOWEVENT:
      stale_ = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.Push(FocusEvent{true});
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Push(FocusEvent{false});
      break;
    default: break;
  }
}

void Window::Present(Stage& stage) {
  if (SDL_GetWindowFlags(video_->window.get()) & SDL_WINDOW_MINIMIZED) return;
  const Vec2 canvasSize = stage.viewport.CanvasSize();
  Painter::List(stage.root(), canvasSize, next_, &waiting_);
  if (!video_->renderer) OpenRenderer(stage.resources, next_, canvasSize);
  Renderer& renderer = *video_->renderer;
  glm::ivec2 output{};
  SDL_GetRendererOutputSize(video_->sdl.get(), &output.x, &output.y);
  renderer.Warm(waiting_, canvasSize, Fitted(output));
  // Uncovered or resized, the window may have lost its pixels.
  if (std::exchange(stale_, false)) {
    renderer.Invalidate();
  } else if (next_ == shown_) {
    return;
  }
  std::swap(shown_, next_);
  const std::span<const Damage::Box> damage = renderer.Draw(shown_, canvasSize, Fitted(output));
  if (damage.empty()) return;
  if (renderer.IsSoftware()) {
    // SDL's software renderer would hand the whole window to the display; only what changed goes.
    rects_.clear();
    for (const Damage::Box& box : damage) rects_.push_back({box.x, box.y, box.width, box.height});
    SDL_UpdateWindowSurfaceRects(video_->window.get(), rects_.data(), static_cast<int>(rects_.size()));
  } else {
    SDL_RenderPresent(video_->sdl.get());
  }
  prepared_.clear();
}

void Window::OpenRenderer(Resources& resources, const DrawList& first, Vec2 canvasSize) {
  // Making the renderer can take a tenth of a second (llvmpipe starting), in which the fonts are loaded and the first
  // frame's pictures decoded on other threads. They are decoded at full detail for the window's size, which is what
  // the renderer asks for unless the window has changed or a picture is drawn far below its size; then it decodes
  // its own.
  resources.PrepareTypesetter();
  glm::ivec2 pixels{};
  SDL_GetWindowSizeInPixels(video_->window.get(), &pixels.x, &pixels.y);
  const float pixelsPerUnit = Fitted(pixels).Size().y / canvasSize.y;
  for (const Quad& quad : first) {
    if (!quad.artwork) continue;
    if (auto prepared = quad.artwork->Prepare(quad.size, pixelsPerUnit)) prepared_.push_back(std::move(prepared));
  }

  // SDL's own choice stands when it was asked for by name; otherwise OpenGL drawn by the processor gives way to the
  // game's software path, which composes only what changed and hands only that to the display.
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  bool software = asked && std::string_view(asked) == "software";
  std::string why = software ? "SDL_RENDER_DRIVER asks for it" : "";
  auto shown = Renderer::Shown::Lost;
  if (!software) {
    // SDL stops gathering its draws into batches when the driver is named; the game draws only through SDL.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    video_->sdl.reset(SDL_CreateRenderer(video_->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!video_->sdl) throw StartError(std::string("cannot open a window: ") + SDL_GetError());
    if (const std::string rasteriser = SoftwareRasteriser(video_->sdl.get()); !rasteriser.empty()) {
      if (asked) {
        shown = Renderer::Shown::Kept;
      } else {
        why = fmt::format("OpenGL is drawn by the processor ({})", rasteriser);
        video_->sdl.reset();
        software = true;
      }
    }
  }
  if (software) {
    // The window's own pixels, not a texture that OpenGL would show.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    video_->sdl.reset(SDL_CreateRenderer(video_->window.get(), SoftwareDriver(), 0));
    if (!video_->sdl) throw StartError(std::string("cannot open a window: ") + SDL_GetError());
  }
  video_->renderer = std::make_unique<Renderer>(video_->sdl.get(), shown);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(video_->sdl.get(), &info);
  if (video_->renderer->IsSoftware()) {
    Log::Info("Drawing in software{}{}", why.empty() ? "" : ": ", why);
  } else {
    Log::Info("Drawing with SDL's {} renderer", info.name);
  }
}

Rect Window::Fitted(Vec2 available) const {
  const Vec2 fit = available / screen_;
  return Rect::Around(available / 2.0f, screen_ * std::min(fit.x, fit.y));
}

Vec2 Window::ToScreen(int windowX, int windowY) const {
  glm::ivec2 size{};
  SDL_GetWindowSize(video_->window.get(), &size.x, &size.y);
  const Rect area = Fitted(size);
  return (Vec2(windowX, windowY) - area.min) / area.Size() * screen_;
}

}  // namespace vx
