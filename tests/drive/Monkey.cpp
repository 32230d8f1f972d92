// Seeded random touches and keys, which fail when the game logs an error or stops answering them.
//
//   monkey N               for N frames
//   monkey-along-story N   plays the whole story, then shares N frames among the saves that it left on the way
#include <algorithm>
#include <cctype>
#include <set>

#include "drive/Driver.h"
#include "drive/SavedGame.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"

namespace vellmoor {
namespace {

class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver(driver) {}

  void Play(int frames) {
    const std::int64_t end = Time::Frame() + frames;
    for (int move = 0; Time::Frame() < end; ++move) {
      IsAskedToQuit() ? driver.Press("Back") : Move();
      if (const std::string errors = driver.log.TakeErrors(); !errors.empty()) Fail("the game logged: " + errors);
      if (move % kMovesBetweenLooks == 0) CheckForLife();
      driver.log.entries.clear();
      driver.pluginCalls.clear();
    }
    driver.SetStick({});
  }

 private:
  static constexpr int kMovesBetweenLooks = 3;
  /// A screen that shows no more sights than its blinking and its dots make, for this long, is dead.
  static constexpr int kWatchFrames = 12000;
  static constexpr std::size_t kFewestSights = 5;

  int Roll(int sides) { return static_cast<int>(driver.dice() % sides); }
  Vec2 Anywhere() { return Vec2{Roll(Screen::Width()), Roll(Screen::Height())}; }

  static bool IsAskedToQuit() {
    return UIManager::Find() && UIManager::Find()->IsUIActive(eUIKind::Canvas_Title_ExitCheck);
  }

  void Move() {
    const int roll = Roll(100);
    if (roll < 25) return TapAWidget();
    if (roll < 45) return driver.Tap(Anywhere());
    if (roll < 58) return Drag();
    if (roll < 61) return driver.Wait(Roll(30));
    if (roll < 62) return driver.Run("pause\nresume");
    if (Input::IsEditingText() && roll < 80) return Type();
    if (!driver.GetOptions().touchOnly) return roll < 80 ? Steer() : PressAKey();
    roll < 63 ? driver.Press("Back") : Drag();
  }

  void TapAWidget() {
    const std::vector<Widget*> widgets = World::FindComponents<Widget>();
    if (widgets.empty()) return driver.Wait();
    driver.Tap(widgets[Roll(static_cast<int>(widgets.size()))]->GetNode().WorldRect().Center());
  }

  /// Half of the drags start at the lower left, where the pad is.
  void Drag() {
    const Vec2 from = Roll(2) ? Anywhere() : Anywhere() * Vec2(0.2f, 0.4f);
    const Vec2 to = from + Vec2{Roll(401), Roll(401)} - 200.f;
    driver.Drag(from, to, 1 + Roll(40));
  }

  void Type() {
    constexpr const char* kTyping[] = {"a", "%", "<b>", "あ", "😀", "【名前】", "\b\b", "\n"};
    Input::FeedText(kTyping[Roll(std::size(kTyping))]);
    driver.Wait();
  }

  void Steer() {
    driver.SetStick(Vec2{Roll(3), Roll(3)} - 1.f);
    driver.Wait(1 + Roll(Roll(4) ? 8 : 90));
    if (Roll(2)) driver.SetStick({});
  }

  void PressAKey() {
    constexpr const char* kKeys[] = {"A", "A", "A", "A",  "A",  "B",     "B",   "X",
                                     "Y", "L", "R", "L2", "R2", "Start", "Back"};
    const char* key = kKeys[Roll(std::size(kKeys))];
    Input::FeedButton(key, true);
    driver.Wait(1 + Roll(2));
    Input::FeedButton(key, false);
    driver.Wait();
  }

  /// Digits are left out, since clocks run on over a dead screen.
  std::string Sight() {
    std::string sight = Scenes::CurrentName();
    for (const Driver::VisibleText& shown : driver.VisibleTexts()) sight += " | " + shown.words;
    std::erase_if(sight, [](unsigned char c) { return std::isdigit(c); });
    const Vec3 eye = Camera::Main() ? Camera::Main()->GetNode().position : Vec3();
    return fmt::format("{} at {:.1f}, {:.1f}", sight, eye.x, eye.y);
  }

  void CheckForLife() {
    if (Application::IsQuitRequested()) Fail("the game quit");
    sights.insert(Sight());
    if (sights.size() >= kFewestSights) {
      sights.clear();
      watchStart = Time::Frame();
    } else if (Time::Frame() - watchStart > kWatchFrames) {
      Fail("the screen is dead: " + Sight());
    }
  }

  [[noreturn]] static void Fail(const std::string& what) {
    throw StepFailure(fmt::format("at frame {} {}", Time::Frame(), what));
  }

  Driver& driver;
  std::set<std::string> sights;
  std::int64_t watchStart = Time::Frame();
};

void MonkeyAlongStory(Driver& driver, const StepArguments& arguments) {
  // A short run takes fewer saves, evenly spread.
  constexpr int kFewestFramesEach = 2000;
  const std::vector<SavedGame> saves = SavedGame::AlongTheStory(driver);
  const int frames = arguments.Number(0);
  const int runs = std::clamp(frames / kFewestFramesEach, 1, static_cast<int>(saves.size()));
  for (int run = 0; run < runs; ++run) {
    const std::size_t save = run * saves.size() / runs;
    try {
      saves[save].Continue(driver);
      Monkey(driver).Play(frames / runs + 1);
    } catch (const StepFailure& failure) {
      throw StepFailure(fmt::format("from save {} of {}: {}", save, saves.size(), failure.what()));
    }
  }
}

}  // namespace

void AddMonkeyStep(Driver& driver) {
  driver.AddStep("monkey", [](Driver& d, const StepArguments& a) { Monkey(d).Play(a.Number(0)); });
  driver.AddStep("monkey-along-story", MonkeyAlongStory);
}

}  // namespace vellmoor
