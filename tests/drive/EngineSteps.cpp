// The steps that need nothing but the engine.
#include <algorithm>
#include <iostream>

#include "drive/Driver.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace vellmoor {
namespace {

using Arguments = const StepArguments&;

/// Scripts count from the top left.
Vec2 PointAt(Arguments arguments, std::size_t index) {
  // The height is subtracted because the engine counts from the bottom: on a screen 720 pixels
  // high, the script's 100 20 becomes 100, 700.
  return {arguments.Number(index), Screen::Height() - arguments.Number(index + 1)};
}

// Serves both text steps by comparing what is shown with `shown`. A second word replaces the
// default patience, so a script can give up after 60 frames instead of 3600.
void UntilText(Driver& driver, Arguments arguments, bool shown) {
  const std::string& part = arguments.Word(0);
  driver.Until(
      fmt::format("\"{}\" to {}", part, shown ? "show" : "go"), [&] { return driver.Shows(part) == shown; },
      arguments.Number(1, Driver::kDefaultPatience));
}

void UntilScene(Driver& driver, Arguments arguments) {
  const std::string& name = arguments.Word(0);
  driver.Until(
      "the scene " + name, [&] { return Scenes::CurrentName() == name; },
      arguments.Number(1, Driver::kDefaultPatience));
}

void Type(Driver& driver, const std::string& text) {
  // The wait lets a script tap a field and type in its very next step, before the focus has
  // arrived.
  driver.Until("a text field with the focus", Input::IsEditingText);
  Input::FeedText(text);
  driver.Wait(2);
}

void PrintTexts(Driver& driver, Arguments) {
  // The list holds copies of the words, so replacing line breaks leaves the game's own texts alone
  // and keeps one text to one output line.
  for (Driver::VisibleText& shown : driver.VisibleTexts()) {
    std::ranges::replace(shown.words, '\n', ' ');
    std::cout << shown.words << std::endl;
  }
}

void ExpectOpened(Driver& driver, Arguments arguments) {
  const std::vector<std::string>& opened = driver.desktop.opened;
  // Compares only the beginning, and only of the latest address. The check for an empty list must
  // come first, since `back()` needs an element.
  if (opened.empty() || !opened.back().starts_with(arguments.Word(0)))
    throw StepFailure("that is not the address opened last");
}

void SaveScreenshot(Driver& driver, Arguments arguments) {
  if (!driver.Screenshot().SavePng(arguments.Word(0).c_str())) throw StepFailure("cannot write " + arguments.Word(0));
}

}  // namespace

void AddEngineSteps(Driver& driver) {
  driver.AddStep("wait", [](Driver& d, Arguments a) { d.Wait(a.Number(0)); });
  driver.AddStep("tap", [](Driver& d, Arguments a) { d.Tap(PointAt(a, 0)); });
  // Takes five numbers: the start, the end and the frames, as in drag 100 600 100 200 30.
  driver.AddStep("drag", [](Driver& d, Arguments a) { d.Drag(PointAt(a, 0), PointAt(a, 2), a.Number(4)); });
  driver.AddStep("tap-text", [](Driver& d, Arguments a) { d.TapText(a.Word(0)); });
  driver.AddStep("tap-node", [](Driver& d, Arguments a) { d.TapNode(a.Word(0)); });
  driver.AddStep("press", [](Driver& d, Arguments a) { d.Press(a.Word(0), a.Number(1, 2)); });
  driver.AddStep("type", [](Driver& d, Arguments a) { Type(d, a.Word(0)); });
  // A negative count is raised to 0, because as a string length it would turn into an enormous
  // unsigned number.
  driver.AddStep("erase",
                 [](Driver& d, Arguments a) { Type(d, std::string(std::max(0, a.Number(0)), Input::kBackspace)); });
  driver.AddStep("enter", [](Driver& d, Arguments) { Type(d, {Input::kEnter}); });
  driver.AddStep("until-text", [](Driver& d, Arguments a) { UntilText(d, a, true); });
  driver.AddStep("until-no-text", [](Driver& d, Arguments a) { UntilText(d, a, false); });
  driver.AddStep("until-scene", UntilScene);
  driver.AddStep("expect-opened", ExpectOpened);
  driver.AddStep("texts", PrintTexts);
  driver.AddStep("screenshot", SaveScreenshot);
  driver.AddStep("pause", [](Driver& d, Arguments) { d.GetEngine().Pause(); });
  driver.AddStep("resume", [](Driver& d, Arguments) { d.GetEngine().Resume(); });
  driver.AddStep("restart", [](Driver& d, Arguments) { d.Restart(); });
}

}  // namespace vellmoor
