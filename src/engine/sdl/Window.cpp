#include "engine/sdl/Window.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/sdl/Devices.h"
#include "engine/sdl/Mixer.h"
#include "engine/ui/Canvas.h"

namespace vellmoor {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// What the environment told the game to show itself on, as it was set, for a message that none of it could be
/// opened: "the X display :1", say.
std::string DisplaysTried() {
  std::string tried;
  const std::pair<const char*, const char*> settings[] = {{"SDL_VIDEODRIVER", "the video driver "},
                                                          {"DISPLAY", "the X display "},
                                                          {"WAYLAND_DISPLAY", "the Wayland display "}};
  for (const auto& [variable, what] : settings) {
    const char* value = SDL_getenv(variable);
    if (!value) continue;
    tried += (tried.empty() ? what : std::string(", nor ") + what) + (*value ? std::string(value) : "\"\"");
  }
  return tried;
}

std::shared_ptr<void> StartLibrary() {
  // Pictures come and go by the megabyte; given their own pages, they return to the system when they go.
  constexpr int kOwnPagesFrom = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  // What a frame allocates and frees, though, is kept for the next.
  constexpr int kKeptWhenFree = 4 * 1024 * 1024;
  mallopt(M_TRIM_THRESHOLD, kKeptWhenFree);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself SDL falls back to drawing into the void, and the game would run unseen.
  const bool hasDesktop = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
  if (!hasDesktop && !SDL_getenv("SDL_VIDEODRIVER"))
    throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error("no display: cannot open " + DisplaysTried() + " (" + SDL_GetError() + ")");
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  return {nullptr, [](void*) { SDL_Quit(); }};
}

}  // namespace

Window::Window(Settings wanted) : settings(std::move(wanted)), library(StartLibrary()) {
  if (settings.width == 0) {
    SDL_DisplayMode desktop;
    const bool fills = settings.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0;
    settings.width = fills ? desktop.w : ToInt(Canvas::kReferenceSize.x);
    settings.height = fills ? desktop.h : ToInt(Canvas::kReferenceSize.y);
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width(),
                                Height(), flags),
               SDL_DestroyWindow);
  if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  renderer = std::make_unique<Renderer>(window.get(), Width(), Height(), settings.verticalSync);
  mixer = std::make_unique<Mixer>();
  // A desktop monitor is looked at from further away than a phone, so its true density would make the pad tiny.
  if (SDL_GetNumTouchDevices() == 0 || SDL_GetDisplayDPI(0, nullptr, &Screen::dpi, nullptr) != 0) Screen::dpi = 0;
}

Window::~Window() = default;

std::string Window::Language() {
  const std::unique_ptr<SDL_Locale, Destroyer<SDL_free>> locale(SDL_GetPreferredLocales());
  if (!locale || !locale->language) return "en";
  return std::string(locale->language) + (locale->country ? std::string("_") + locale->country : "");
}

void Window::SetIcon(Bitmap icon) {
  if (const SurfacePtr surface = SurfaceOver(icon)) SDL_SetWindowIcon(window.get(), surface.get());
}

void Window::Run(Engine& engine) {
  Devices devices;
  DrawList list;
  Clock::time_point lastFrame = Clock::now(), due = lastFrame;
  while (!Application::IsQuitRequested()) {
    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(Time::FramePeriod())), Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    const Seconds elapsed = now - std::exchange(lastFrame, now);

    PollEvents(engine, devices);
    if (minimised) continue;
    engine.Update(elapsed.count());
    Visual::DrawAll(list);
    renderer->Draw(list);
    renderer->Present();
    engine.EndFrame();
  }
  engine.Quit();
}

void Window::PollEvents(Engine& engine, Devices& devices) {
  devices.FollowTextEditing(renderer->Letterbox());
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Application::Quit();
    const Rect letterbox = renderer->Letterbox();  // The event before may have been a resize.
    devices.Handle(event, letterbox, letterbox.Min() + letterbox.Max());
  }
  if (const bool now = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; std::exchange(minimised, now) != now) {
    mixer->SetPaused(now);
    now ? engine.Pause() : engine.Resume();
  }
}

}  // namespace vellmoor
