// Owns the engine's state and runs its frames. There is one at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vellmoor {

class Engine {
 public:
  struct Settings {
    std::vector<std::filesystem::path> dataFolders;
    std::filesystem::path saveFolder;
    int width = 1334, height = 750;
    std::uint32_t seed = 1;
    std::string deviceLanguage = "en";
    bool debugMenu = false;
  };

  /// Throws `DataError` when a data folder is missing.
  explicit Engine(const Settings& settings);
  ~Engine();
  Engine(const Engine&) = delete;

  /// A frame is `Update`, then any drawing, then `EndFrame`. A `DataError` from a component passes through.
  void Update(double realSeconds);
  void EndFrame();

  void Pause();
  void Resume();
  /// Gives the components their `OnQuit`, once, unless the application has failed.
  void Quit();

 private:
  void RunFixedSteps();

  double fixedBacklog = 0;
  bool paused = false, hasQuit = false;
};

}  // namespace vellmoor
