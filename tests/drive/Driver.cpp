/*
 * Runs the game engine frame by frame for tests, feeding it touches, stick moves and buttons and
 * reading back the texts on screen. The constructor settles the folders, starts the engine and
 * fills a table of named steps. A script is run line by line: the first word picks a step, or
 * includes another file, and the other words are its operands. Steps report trouble by throwing,
 * and Run adds the script's name and line to the message. Time passes through Wait, which taps,
 * key presses and Until all use, so the hooks around a frame see those too.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/sdl/Folders.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonAnimation.h"
#include "platform/desktop/DesktopPlugins.h"

namespace vellmoor {
namespace fs = std::filesystem;
namespace {

/// A failure that already names its script and line.
class PlacedFailure : public StepFailure {
 public:
  using StepFailure::StepFailure;
};

/// Counts the script files that are running inside one another.
class Nesting {
 public:
  // Throws before counting. The destructor does not run for an object whose constructor threw, so
  // the count stays even; a copy would upset it by counting down twice.
  Nesting() {
    if (depth == kDeepest) throw StepFailure("the script includes itself");
    ++depth;
  }
  Nesting(const Nesting&) = delete;
  ~Nesting() { --depth; }

 private:
  static constexpr int kDeepest = 32;
  static inline int depth = 0;
};

/// Whether a touch at `position` would reach a working widget on `node` or around it.
bool Reaches(Vec2 position, const Node& node) {
  Graphic* hit = EventSystem::Current() ? EventSystem::Hit(position) : nullptr;
  Node* handler = hit ? EventSystem::HandlerOf(&hit->GetNode(), PointerPhase::Click) : nullptr;
  // The handler may lie above the node, as a button does around its label, or below it, as in a
  // panel that holds a button. If something else covers the place, its handler is neither, and the
  // touch does not count.
  if (!handler || !(node.IsWithin(*handler) || handler->IsWithin(node))) return false;
  const auto* widget = handler->GetComponent<Widget>();
  // A handler that is no widget cannot be disabled, so it counts as working.
  return !widget || widget->IsInteractable();
}

void CollectByPathEnd(const Node& parent, const std::string& pathEnd, std::vector<const Node*>& found) {
  for (const auto& child : parent.OwnedChildren()) {
    // Leaves out everything below an inactive node as well.
    if (!child->IsActiveSelf()) continue;
    // The added slashes make whole names match: "1/Up" does not find "Member1/Up". The first test
    // is the cheap one and saves building most paths.
    if (pathEnd.ends_with(child->name) && ("/" + child->Path()).ends_with("/" + pathEnd)) found.push_back(child.get());
    CollectByPathEnd(*child, pathEnd, found);
  }
}

std::vector<std::string> WordsOf(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  // A # begins a comment only where a word would start, and quotes keep spaces together: `tap-text
  // "Go on" # note` gives two words.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
  return words;
}

}  // namespace

const std::string& StepArguments::Word(std::size_t index) const {
  if (index >= words.size()) throw StepFailure("an operand is missing");
  return words[index];
}

int StepArguments::Number(std::size_t index) const {
  const std::string& word = Word(index);
  int number = 0;
  const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The word has to be used up to its end, so "12x" fails, as does a number too large for an int.
  if (error != std::errc() || stop != word.data() + word.size()) throw StepFailure("'" + word + "' is not a number");
  return number;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "vellmoor-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so the pattern has to be a buffer of its own.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all does not throw for a folder it cannot remove, which matters in a
  // destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

Driver::Driver(Options wanted) : dice(wanted.engine.seed), options(std::move(wanted)) {
  Engine::Settings& settings = options.engine;
  // Folders given by the caller replace these two. The folder of a named game goes in front of
  // either.
  if (settings.dataFolders.empty()) settings.dataFolders = {ProgramFolder() / "testdata", ProgramFolder() / "data"};
  if (!options.game.empty())
    settings.dataFolders.insert(settings.dataFolders.begin(), ProgramFolder() / "testdata" / "games" / options.game);
  // Unless a folder is given, saves go to a temporary one that belongs to the driver, so they
  // outlast a Restart.
  if (settings.saveFolder.empty()) settings.saveFolder = temporarySaves.path;
  StartEngine();
  AddEngineSteps(*this);
  AddFieldSteps(*this);
  AddBattleSteps(*this);
  AddMenuSteps(*this);
  AddMonkeyStep(*this);
  AddStorySteps(*this);
}

Driver::~Driver() = default;

void Driver::StartEngine() {
  engine = std::make_unique<Engine>(options.engine);
  RegisterGameComponents();
  InstallDesktopPlugins(desktop);
  if (!options.touchOnly) Input::SetJoystickNames({"Keyboard"});
  PluginHost::observer = [this](const PluginCall& call) { pluginCalls.push_back(call); };
}

// The old engine is gone before `whileOff` runs, so the callback can change files with no game
// running. The new one gets the same options and so the same folders.
void Driver::Restart(const std::function<void()>& whileOff) {
  engine->Quit();
  engine.reset();
  if (whileOff) whileOff();
  StartEngine();
  StartGame();
}

void Driver::Wait(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (beforeFrame) beforeFrame();
    engine->Update(Time::FramePeriod());
    engine->EndFrame();
    if (afterFrame) afterFrame();
  }
}

// Checks before the first frame, so a condition that already holds costs no time. A patience of 3
// allows three waits and a fourth check before it fails; a game that has failed ends the wait
// sooner.
void Driver::Until(const std::string& what, const std::function<bool()>& done, int patience) {
  for (int frames = 0; !done(); ++frames) {
    if (frames >= patience || Application::HasFailed()) throw StepFailure("waited in vain for " + what);
    Wait();
  }
}

// With 0 frames the loop of moves is skipped, so the touch begins and ends on the same spot.
void Driver::Tap(Vec2 position) { Drag(position, position, 0); }

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Input::FeedTouch({0, from, TouchPhase::Began});
  Wait();
  for (int i = 1; i <= frames; ++i) {
    Input::FeedTouch({0, from + (to - from) * Progress(i, frames), TouchPhase::Moved});
    Wait();
  }
  Input::FeedTouch({0, to, TouchPhase::Ended});
  Wait(2);
}

std::optional<Vec2> Driver::FindTappableText(const std::string& part) {
  std::optional<Vec2> found;
  for (const auto& [text, words, area] : VisibleTexts()) {
    if (words.find(part) == words.npos || !Reaches(area.Center(), text->GetNode())) continue;
    // An exact match wins at once; otherwise the first text that contains the part is taken.
    if (words == part) return area.Center();
    if (!found) found = area.Center();
  }
  return found;
}

std::optional<Vec2> Driver::FindTappableNode(const std::string& pathEnd) {
  std::vector<const Node*> nodes;
  CollectByPathEnd(World::Root(), pathEnd, nodes);
  // Several nodes may share the path's end; the first one that a touch can reach is taken.
  for (const Node* node : nodes)
    if (const Vec2 center = node->WorldRect().Center(); Reaches(center, *node)) return center;
  return std::nullopt;
}

void Driver::TapText(const std::string& part) {
  std::optional<Vec2> place;
  // Keeps the place from the check that succeeded, so the tap goes where the text was seen last.
  Until("a button saying \"" + part + "\"", [&] { return (place = FindTappableText(part)).has_value(); });
  Tap(*place);
}

void Driver::TapListEntry(int id) {
  constexpr int kScrollsEachWay = 20, kScrollFrames = 20, kSettleFrames = 8;
  constexpr float kRestingSpeed = 10;
  // A scroll view has to exist already, and the first one found is used.
  const ScrollView& list = *World::FindComponent<ScrollView>();
  const Rect view = list.GetNode().WorldRect();
  const Vec2 onward = list.vertical ? Vec2(0, view.height / 4) : Vec2(-view.width / 4, 0);
  // Scrolls onward 20 times and then back 20 times, so entries before the starting position are
  // found too.
  for (int scrolls = 0; scrolls < 2 * kScrollsEachWay; ++scrolls) {
    for (const ButtonAnimation* entry : list.GetNode().GetComponentsInChildren<ButtonAnimation>()) {
      const Vec2 centre = entry->GetNode().WorldRect().Center();
      // An entry whose centre is outside the view is skipped, as a tap there would land on
      // something else.
      if (entry->selectNumber != id || !view.Contains(centre)) continue;
      Tap(centre);
      return Wait(kSettleFrames);
    }
    Drag(view.Center(), view.Center() + (scrolls < kScrollsEachWay ? onward : -onward), kScrollFrames);
    // Waits out the glide; otherwise the centre measured next would have moved on by the time of
    // the tap.
    Until("the list to settle", [&] { return Length(list.velocity) < kRestingSpeed; });
  }
  throw StepFailure("the list has no entry " + std::to_string(id));
}

void Driver::TapNode(const std::string& pathEnd) {
  std::optional<Vec2> place;
  Until("a button at " + pathEnd, [&] { return (place = FindTappableNode(pathEnd)).has_value(); });
  Tap(*place);
}

void Driver::SetStick(Vec2 direction) {
  Input::FeedAxis("L_Axis_X", direction.x);
  Input::FeedAxis("L_Axis_Y", direction.y);
}

void Driver::Press(const std::string& key, int frames) {
  // The game pauses 0.3 s between moves of its focus, and 0.1 s between keys.
  constexpr int kStickPause = 20, kKeyPause = 8;
  static const std::map<std::string, Vec2> kDirections{
      {"Up", {0, 1}}, {"Down", {0, -1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};
  constexpr std::string_view kButtons[] = {"A", "B", "X", "Y", "L", "R", "L2", "R2", "Start", "Back"};
  const auto direction = kDirections.find(key);
  const bool isStick = direction != kDirections.end();
  // An unknown key is refused before any input is fed, so nothing stays held down.
  if (!isStick && std::ranges::count(kButtons, key) == 0) throw StepFailure("there is no key '" + key + "'");

  isStick ? SetStick(direction->second) : Input::FeedButton(key, true);
  Wait(frames);
  isStick ? SetStick({}) : Input::FeedButton(key, false);
  Wait(isStick ? kStickPause : kKeyPause);
}

std::vector<Driver::VisibleText> Driver::VisibleTexts() {
  constexpr float kFaintest = 0.05f;
  std::vector<VisibleText> texts;
  Visual::VisitAll([&](Visual& visual, const Placement& placement) {
    auto* text = dynamic_cast<Text*>(&visual);
    // The text's own alpha and that of its surroundings multiply: 0.2 and 0.2 give 0.04, which is
    // too faint to count.
    if (!text || text->text.empty() || placement.alpha * text->color.a < kFaintest) return;
    // Only the part inside the clip counts. Text scrolled out of view drops out, and the centre
    // used for tapping lies in what can be seen.
    const Rect area = placement.toScreen(text->TextRect()).Intersection(placement.clip);
    if (area.width > 0 && area.height > 0)
      texts.push_back({text, text->richText ? StripMarkup(text->text) : text->text, area});
  });
  return texts;
}

bool Driver::Shows(const std::string& part) {
  // Takes a copy, so its line breaks can be turned into spaces: a part "one two" is found even
  // where the text wraps between the words.
  return std::ranges::any_of(VisibleTexts(), [&part](VisibleText shown) {
    if (shown.words.find(part) != part.npos) return true;
    std::ranges::replace(shown.words, '\n', ' ');
    return shown.words.find(part) != part.npos;
  });
}

Bitmap Driver::Screenshot() {
  // Made on first use, at the size the screen has then, and kept for later pictures.
  if (!renderer) renderer = std::make_unique<Renderer>(Screen::Width(), Screen::Height());
  DrawList list;
  Visual::DrawAll(list);
  renderer->Draw(list);
  return renderer->ReadPixels();
}

void Driver::Run(const std::string& script) {
  std::istringstream stream(script);
  // The made-up file name places the script in the plays folder, so its includes are looked up
  // there.
  Run(stream, ProgramFolder() / "plays/(inline)");
}

void Driver::RunFile(const fs::path& file) {
  std::ifstream stream(file);
  // Opening a folder as a stream can succeed on some systems, hence the separate check.
  if (!stream || fs::is_directory(file)) throw StepFailure("cannot read " + file.string());
  const Nesting nesting;
  Run(stream, file);
}

void Driver::Run(std::istream& script, const fs::path& file) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    try {
      RunLine(line, file);
      // An error in the game's log fails the line even when its step went through.
      if (const std::string errors = log.TakeErrors(); !errors.empty()) throw StepFailure("the game logged: " + errors);
    } catch (const PlacedFailure&) {
      // Has to come before the general handler, or a failure in an included script would get the
      // place of each including line wrapped around it.
      throw;
    } catch (const std::exception& error) {
      // Taking the errors adds them to the message and also empties the log for whatever runs
      // next.
      const std::string errors = log.TakeErrors();
      throw PlacedFailure(fmt::format("{}:{}: {}: {}{}", file.string(), number, line, error.what(),
                                      errors.empty() ? "" : "; the game logged: " + errors));
    }
  }
}

void Driver::RunLine(const std::string& line, const fs::path& file) {
  const std::vector<std::string> words = WordsOf(line);
  if (words.empty()) return;
  const StepArguments arguments{{words.begin() + 1, words.end()}};
  // Handled here and not in the table of steps, because the path is relative to the folder of the
  // script that includes it.
  if (words[0] == "include") return RunFile(file.parent_path() / arguments.Word(0));
  const auto step = steps.find(words[0]);
  if (step == steps.end()) throw StepFailure("there is no such step");
  step->second(*this, arguments);
}

}  // namespace vellmoor
