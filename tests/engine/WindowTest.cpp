/*
 * Opens a real window on a virtual display and feeds it input, from outside with xdotool and from
 * within through a virtual SDL joystick. Both input tests start a coroutine on the witness
 * component and then enter Window::Run, which has to step the frames the coroutine waits for. Each
 * coroutine ends by asking for the quit that lets Run return. The repainting test needs no loop
 * and draws straight to the window's renderer.
 */
#include "engine/sdl/Window.h"

#include <SDL.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/TextInput.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

namespace vellmoor {
namespace {

// The display is declared first, so it is up before the window opens and goes only after the
// window has closed.
struct OpenWindow {
  VirtualDisplay display;
  Window window{{.title = "Vellmoor test", .verticalSync = false}};
};

struct QuitWitness : Component {
  void OnQuit() override { sawQuit = true; }
  bool sawQuit = false;
};

Task Until(std::string what, std::function<bool()> done) {
  // Seconds of real time, after which a missing effect fails the test instead of hanging it.
  constexpr float kPatience = 20;
  const float end = Time::Real() + kPatience;
  while (!done() && Time::Real() < end) co_await NextFrame();
  // No frame passes between the loop's last look and this one, so a condition true for a single
  // frame, such as Input::WasPressed, still holds here.
  EXPECT_TRUE(done()) << what;
}

/// Does it with xdotool, and waits for the effect.
Task Do(const char* command, std::function<bool()> done) {
  const int status =
      RunWithin("xdotool search --name 'Vellmoor test' " + std::string(command), std::chrono::seconds(20));
  EXPECT_EQ(HowItEnded(status), "exited with 0") << command;
  if (status == 0) co_await Until(command, std::move(done));
}

// The last click repeats the first at half scale: 100, 50 becomes 50, 25, and the upper bar of
// (750 - 375) / 2 = 187.5 brings y to about 212.
Task UseMouseAndKeyboard(Ref<Button> button, Ref<TextInput> field) {
  int clicks = 0;
  button->onClick.Add([&clicks] { ++clicks; });
  co_await Do("mousemove --window %1 100 50 click 1", [&] { return clicks == 1; });
  co_await Do("windowfocus --sync %1 keydown Up", [] { return Input::Axis("L_Axis_Y") == 1; });
  co_await Do("keyup Up key --window 0 z", [] { return Input::WasPressed("A"); });

  co_await Do("mousemove --window %1 667 375 click 1", [&] { return field->IsFocused(); });
  co_await NextFrame();
  co_await Do("type --window 0 zwx", [&] {
    // The z typed here is the key that counted as A above.
    EXPECT_FALSE(Input::IsHeld("A")) << "while typing, the keyboard is no controller";
    return field->GetText() == "zwx";
  });
  co_await Do("key --window 0 BackSpace Return", [&] { return !field->IsFocused() && field->GetText() == "zw"; });

  // At half the width the picture is half as large, with bars above and below.
  co_await Do("windowsize --sync %1 667 750 mousemove --window %1 50 212 click 1", [&] { return clicks == 2; });
  // Has to end Window::Run and reach OnQuit, which the test reads from the witness.
  raise(SIGTERM);
}

Task UseGamepad() {
  // Without this SDL drops joystick events while the window lacks the keyboard focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  co_await Until("plugging in", [] { return Input::JoystickNames().size() == 2; });
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 4000);
  // SDL's y axis grows downwards, so its minimum is a stick pushed fully up and reads as 1. The
  // 4000 of 32767 on the other axis is about 0.12.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
  co_await Until("the stick and a button", [] { return Input::Axis("L_Axis_Y") == 1 && Input::IsHeld("B"); });
  EXPECT_EQ(Input::Axis("L_Axis_X"), 0) << "inside the dead zone";

  for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, state);
    // Makes SDL take in each state by itself; with one update after both, the press would be lost.
    SDL_JoystickUpdate();
  }
  co_await NextFrame();
  EXPECT_TRUE(Input::WasPressed("A")) << "a tap within one slow frame";

  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  // Neither was let go, so unplugging itself has to release them.
  co_await Until("unplugging", [] { return !Input::IsHeld("B") && Input::Axis("L_Axis_Y") == 0; });
  Application::Quit();
}

// OpenWindow is the first base, so the window exists before EngineTest is constructed and outlives
// it.
class RealWindow : protected OpenWindow, public EngineTest {
 protected:
  RealWindow() {
    LoadSceneText(R"(nodes:
    - {name: C, Canvas: {}, EventSystem: {}, children: [
        {name: Button, anchor: top-left, position: [80, -40], size: [40, 20], Image: {}, Button: {}},
        {name: Field, size: [300, 60], Image: {color: blue}, TextInput: {label: Text}, children: [{name: Text, Text: {}}]}]})");
    witness = NodeAt("C").AddComponent<QuitWitness>();
  }

  QuitWitness* witness;
};

TEST_F(RealWindow, TakesClicksKeysAndTypingAndQuitsOnASignal) {
  witness->StartTask(UseMouseAndKeyboard(NodeAt("C").Find<Button>("Button"), NodeAt("C").Find<TextInput>("Field")));
  window.Run(driver.GetEngine());
  EXPECT_TRUE(witness->sawQuit);
}

TEST_F(RealWindow, ReadsAGamepadThatIsPluggedInLater) {
  witness->StartTask(UseGamepad());
  window.Run(driver.GetEngine());
}

TEST_F(RealWindow, RepaintingOnlyWhatChangedGivesTheSamePicture) {
  LoadScene("Showcase");
  const auto show = [this](const DrawList& list) {
    window.GetRenderer().Draw(list);
    // Read before Present, after which the back buffer's content is undefined.
    Bitmap picture = window.GetRenderer().ReadPixels();
    window.GetRenderer().Present();
    return picture;
  };
  DrawList list;
  Bitmap patched;
  for (int frame = 0; frame < 12; ++frame) {
    NodeAt("Walker").position.x += 0.07f;
    NodeAt("Canvas/List/View/Rows").position.y = frame * 9.f;
    NodeAt("Canvas/Words").SetActive(frame < 8);
    driver.Wait(5);
    Visual::DrawAll(list);
    patched = show(list);
  }
  // A plain white frame in between leaves nothing of the list on screen, so the next draw has to
  // paint all of it.
  show(DrawList{.background = Color::White()});
  const Bitmap whole = show(list);
  const auto alike = [](int a, int b) { return std::abs(a - b) <= 2; };
  EXPECT_TRUE(std::ranges::equal(patched.pixels, whole.pixels, alike));
}

}  // namespace
}  // namespace vellmoor
