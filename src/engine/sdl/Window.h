// The desktop window, and the loop that runs the engine in it.
#pragma once

#include <memory>
#include <string>

#include "engine/sdl/Renderer.h"

namespace vellmoor {

class Devices;
class Engine;
class Mixer;

class Window {
 public:
  struct Settings {
    std::string title;
    /// 0: the desktop's size for a full screen, else 1334 × 750.
    int width = 0, height = 0;
    bool fullscreen = false;
    bool verticalSync = true;
  };

  /// Throws `std::runtime_error` without a display. The window must outlive the engine.
  explicit Window(Settings settings);
  ~Window();

  /// The logical size.
  int Width() const { return settings.width; }
  int Height() const { return settings.height; }
  /// The user's locale, as "ja_JP".
  static std::string Language();
  void SetIcon(Bitmap icon);
  Renderer& GetRenderer() { return *renderer; }

  /// Runs frames until the game or the desktop asks to quit.
  void Run(Engine& engine);

 private:
  void PollEvents(Engine& engine, Devices& devices);

  Settings settings;
  std::shared_ptr<void> library;
  std::shared_ptr<SDL_Window> window;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Mixer> mixer;
  bool minimised = false;
};

}  // namespace vellmoor
