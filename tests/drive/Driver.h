// Runs the real engine without a window, on virtual clocks, and acts on it as a player would.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "drive/RecordingDesktop.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/plugins/PluginHost.h"
#include "engine/render/Sprite.h"

namespace vellmoor {

class Renderer;
class Text;

/// A step that could not be done, or during which the game logged an error.
class StepFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The words after a step's name; a quoted text is one word.
struct StepArguments {
  const std::string& Word(std::size_t index) const;
  int Number(std::size_t index) const;
  int Number(std::size_t index, int fallback) const { return index < words.size() ? Number(index) : fallback; }

  std::vector<std::string> words;
};

/// A folder that is removed with all in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;

  std::filesystem::path path;
};

class Driver {
 public:
  static constexpr int kDefaultPatience = 3600;

  struct Options {
    /// Without data folders: the build's test data laid over its game data. Without a save folder: a temporary one.
    Engine::Settings engine;
    /// No controller is connected, not even the keyboard.
    bool touchOnly = false;
    /// A game of tests/fixtures/games/ to lay over the data.
    std::string game;
  };
  struct VisibleText {
    Text* text;
    /// Without markup.
    std::string words;
    /// In screen pixels from the bottom left.
    Rect area;
  };
  using Step = std::function<void(Driver&, const StepArguments&)>;

  /// Starts an empty engine that knows the game's components; `StartGame()` or `Scenes::LoadNow` fills it.
  explicit Driver(Options options);
  Driver() : Driver(Options()) {}
  ~Driver();

  // Time.

  void Wait(int frames = 1);
  /// Runs frames until `done`; throws `StepFailure`, mentioning `what`, when `patience` runs out.
  void Until(const std::string& what, const std::function<bool()>& done, int patience = kDefaultPatience);
  /// Quits, and starts the game again from its logos on the same saves.
  void Restart(const std::function<void()>& whileOff = nullptr);
  Engine& GetEngine() { return *engine; }

  // A player's input. Positions here are screen pixels from the BOTTOM left, as in the engine; scripts count from the
  // top.

  void Tap(Vec2 position);
  void Drag(Vec2 from, Vec2 to, int frames);
  /// Waits until the text is visible and a touch on it reaches an interactable widget, then taps it. A text that
  /// equals `part` is preferred to one that contains it.
  void TapText(const std::string& part);
  /// The same for the active node whose path ends so, for a button without words.
  void TapNode(const std::string& pathEnd);
  /// Scrolls the open list until it shows that item or skill, then taps it.
  void TapListEntry(int id);
  /// Where a tap would now reach that text or node.
  std::optional<Vec2> FindTappableText(const std::string& part);
  std::optional<Vec2> FindTappableNode(const std::string& pathEnd);
  /// Holds a button, or Up, Down, Left or Right on the stick, then lets go and waits out the game's key lockout.
  void Press(const std::string& key, int frames = 2);
  void SetStick(Vec2 direction);

  // What a player sees.

  std::vector<VisibleText> VisibleTexts();
  bool Shows(const std::string& part);
  Bitmap Screenshot();

  // Scripts.

  /// Throws `StepFailure` naming the line. `file` is what messages and includes go by.
  void Run(std::istream& script, const std::filesystem::path& file);
  void Run(const std::string& script);
  void RunFile(const std::filesystem::path& file);
  void AddStep(const std::string& name, Step step) { steps[name] = std::move(step); }

  const Options& GetOptions() const { return options; }
  /// Everything logged. A script step fails on an error; a test that expects one calls `log.TakeErrors()`.
  Log::Capture log;
  std::vector<PluginCall> pluginCalls;
  RecordingDesktop desktop;
  /// Run around every frame.
  std::function<void()> beforeFrame, afterFrame;
  /// For the driver's own choices, so that they never disturb the game's draws.
  std::mt19937 dice;

 private:
  void StartEngine();
  void RunLine(const std::string& line, const std::filesystem::path& file);

  Options options;
  TemporaryFolder temporarySaves;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Engine> engine;
  std::map<std::string, Step> steps;
};

// The steps, by what they need to know.
void AddEngineSteps(Driver& driver);
void AddFieldSteps(Driver& driver);
void AddBattleSteps(Driver& driver);
void AddMenuSteps(Driver& driver);
void AddMonkeyStep(Driver& driver);
void AddStorySteps(Driver& driver);

}  // namespace vellmoor
