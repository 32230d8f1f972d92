// What the game may know of, and ask of, the program it runs in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace vellmoor {

/// The logical screen, fixed at start. Positions on it are pixels from the bottom left.
class Screen {
 public:
  static int Width() { return width; }
  static int Height() { return height; }
  static Vec2 Size() { return {width, height}; }
  static Rect Bounds() { return {0, 0, Size().x, Size().y}; }
  /// Logical pixels an inch; 0 when the display does not say.
  static inline float dpi = 0;

 private:
  friend class Engine;
  static inline int width = 0, height = 0;
};

class Application {
 public:
  /// Ends the program after this frame; the components get `OnQuit`.
  static void Quit();
  /// Logs the error and ends the program after this frame with a failure status. No `OnQuit` runs, so nothing is saved.
  static void Fail(const std::string& message);
  static bool IsQuitRequested() { return quitRequested; }
  static bool HasFailed() { return failed; }

  /// Hands the address to the plug-in `kUrlOpener` as "open"(url).
  static void OpenUrl(const std::string& url);
  static constexpr const char* kUrlOpener = "system.UrlOpener";

  /// The user's locale as "ja", "en_GB", "zh_TW" and the like.
  static inline std::string deviceLanguage = "en";
  /// The program was started with --debug-menu.
  static inline bool debugMenu = false;
  static const char* Version();

 private:
  friend class Engine;
  static inline bool quitRequested = false, failed = false;
};

}  // namespace vellmoor
