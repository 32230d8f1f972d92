/*
 * Translates SDL's events into calls of Input. Keys and pad buttons are first gathered in sets,
 * from which the named buttons and axes are worked out anew after a change, so that several keys
 * and pads can hold one control. The mouse and fingers both become touches in the game's screen
 * coordinates. While a text is edited, key presses stay out of the set, and FollowTextEditing has
 * to be called for that mode to change.
 */
#include "engine/sdl/Devices.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace vellmoor {
namespace {

// An axis must be pushed further than this to count at all.
constexpr float kDeadZone = 0.3f;
constexpr std::int64_t kMouseTouchId = -1;

TouchPhase PhaseOf(Uint32 type) {
  if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) return TouchPhase::Began;
  return type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

}  // namespace

Devices::Devices() {
  // SDL can start with text input already on, while `editing` starts as false.
  SDL_StopTextInput();
  OpenGamepads();
}

void Devices::Handle(const SDL_Event& event, const Rect& letterbox, Vec2 windowSize) {
  const auto touch = [&](std::int64_t id, Vec2 inWindow) {
    // In a letterbox that starts at x = 100 and is 800 wide, a click at x = 300 gives 0.25. Window
    // y points down and screen y up, hence 1 - y. A point outside the letterbox gives a fraction
    // below 0 or above 1, which is passed on as it is.
    const Vec2 fraction = (inWindow - letterbox.Min()) / letterbox.Size();
    Input::FeedTouch({id, Vec2(fraction.x, 1 - fraction.y) * Screen::Size(), PhaseOf(event.type)});
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) touch(kMouseTouchId, {event.button.x, event.button.y});
      return;
    case SDL_MOUSEMOTION:
      // Movement counts only while the left button is held; hovering is no touch.
      if (event.motion.state & SDL_BUTTON_LMASK) touch(kMouseTouchId, {event.motion.x, event.motion.y});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    // SDL gives finger positions as fractions of the window, so they are scaled to the units of
    // the mouse first.
    case SDL_FINGERUP: return touch(event.tfinger.fingerId, Vec2(event.tfinger.x, event.tfinger.y) * windowSize);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    // Text that arrives ends the composition it came from.
    case SDL_TEXTINPUT: Input::FeedComposition(""); return Input::FeedText(event.text.text);
    case SDL_TEXTEDITING: return Input::FeedComposition(event.edit.text);
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: OpenGamepads(); return FeedControls();
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return HandlePadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return FeedControls();
  }
}

void Devices::HandleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode symbol = key.keysym.sym;
  if (key.type == SDL_KEYUP) {
    // Releases count during editing too; erasing a key that is not in the set does nothing.
    keysDown.erase(key.keysym.scancode);
  } else if (!editing) {
    // Repeats are left out, so a key still held when editing ends does not come back as a new
    // press.
    if (!key.repeat) keysDown.insert(key.keysym.scancode);
  } else if (Input::Composition().empty()) {
    const bool ends = symbol == SDLK_RETURN || symbol == SDLK_KP_ENTER || symbol == SDLK_ESCAPE;
    // Escape ends the editing just as Enter does. A held key ends it once, whereas a held
    // Backspace goes on deleting.
    if (ends && !key.repeat) Input::FeedText({&Input::kEnter, 1});
    if (symbol == SDLK_BACKSPACE) Input::FeedText({&Input::kBackspace, 1});
  }
  FeedControls();
}

void Devices::HandlePadButton(const SDL_ControllerButtonEvent& button) {
  if (button.state == SDL_PRESSED) {
    // The pad is part of the entry, so letting go of A on one pad leaves A on another pressed.
    padButtonsDown.insert({button.which, button.button});
  } else {
    padButtonsDown.erase({button.which, button.button});
  }
  FeedControls();
}

void Devices::FollowTextEditing(const Rect& letterbox) {
  // Stores the new state and compares the old one with it, so the rest runs only on a change.
  if (std::exchange(editing, Input::IsEditingText()) == Input::IsEditingText()) return;
  if (!editing) return SDL_StopTextInput();
  // A direction key held at this moment would otherwise go on steering while the player types.
  keysDown.clear();
  FeedControls();
  const Rect area = Input::TextEditingArea();
  // One scale serves both axes, which relies on the letterbox having the screen's proportions.
  const float scale = letterbox.width / Screen::Size().x;
  // SDL wants the top edge in a y that points down. With a scale of 0.5, a letterbox that ends at
  // y = 360 and an area whose upper edge is at 100, that is 360 - 50 = 310.
  SDL_Rect inWindow{ToInt(letterbox.x + area.x * scale), ToInt(letterbox.YMax() - area.YMax() * scale),
                    ToInt(area.width * scale), ToInt(area.height * scale)};
  SDL_SetTextInputRect(&inWindow);
  SDL_StartTextInput();
}

void Devices::OpenGamepads() {
  std::vector<std::string> names{"Keyboard"};
  // Closed only afterwards, so that the pads which stay keep their state.
  const auto openBefore = std::exchange(gamepads, {});
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    SDL_GameController* pad = SDL_IsGameController(i) ? SDL_GameControllerOpen(i) : nullptr;
    if (!pad) continue;
    gamepads.emplace_back(pad);
    const char* name = SDL_GameControllerName(pad);
    names.emplace_back(name ? name : "Gamepad");
  }
  Input::SetJoystickNames(std::move(names));
}

bool Devices::AnyKeyDown(std::initializer_list<SDL_Scancode> codes) const {
  return std::ranges::any_of(codes, [this](SDL_Scancode code) { return keysDown.contains(code); });
}

bool Devices::AnyPadButton(SDL_GameControllerButton button) const {
  return std::ranges::any_of(padButtonsDown, [button](const auto& down) { return down.second == button; });
}

float Devices::PadAxis(SDL_GameControllerAxis axis) const {
  for (const auto& pad : gamepads) {
    // The first pad outside the dead zone decides. A value of -0.65 enters Progress as 0.35 out of
    // 0.7, so the range starts afresh at the zone's edge; copysign then restores the direction.
    const float value = SDL_GameControllerGetAxis(pad.get(), axis) / 32767.f;
    if (std::abs(value) > kDeadZone) return std::copysign(Progress(std::abs(value) - kDeadZone, 1 - kDeadZone), value);
  }
  return 0;
}

void Devices::FeedControls() const {
  const auto button = [this](const char* name, SDL_GameControllerButton pad, std::initializer_list<SDL_Scancode> keys) {
    Input::FeedButton(name, AnyPadButton(pad) || AnyKeyDown(keys));
  };
  button("A", SDL_CONTROLLER_BUTTON_A,
         {SDL_SCANCODE_Z, SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_SPACE});
  button("B", SDL_CONTROLLER_BUTTON_B, {SDL_SCANCODE_X});
  button("X", SDL_CONTROLLER_BUTTON_X, {SDL_SCANCODE_C});
  button("Y", SDL_CONTROLLER_BUTTON_Y, {SDL_SCANCODE_V});
  button("L", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {SDL_SCANCODE_Q});
  button("R", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {SDL_SCANCODE_E});
  button("Start", SDL_CONTROLLER_BUTTON_START, {SDL_SCANCODE_TAB});
  button("Back", SDL_CONTROLLER_BUTTON_BACK, {SDL_SCANCODE_ESCAPE});
  // The triggers are axes; within the dead zone PadAxis gives 0, which is not a press.
  Input::FeedButton("L2", PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 0 || AnyKeyDown({SDL_SCANCODE_1}));
  Input::FeedButton("R2", PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 0 || AnyKeyDown({SDL_SCANCODE_3}));

  // Each difference of two bools is -1, 0 or 1, so opposite directions held together cancel out.
  const Vec2 dpad(AnyPadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - AnyPadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                  AnyPadButton(SDL_CONTROLLER_BUTTON_DPAD_UP) - AnyPadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  const Vec2 keys(AnyKeyDown({SDL_SCANCODE_RIGHT, SDL_SCANCODE_D}) - AnyKeyDown({SDL_SCANCODE_LEFT, SDL_SCANCODE_A}),
                  AnyKeyDown({SDL_SCANCODE_UP, SDL_SCANCODE_W}) - AnyKeyDown({SDL_SCANCODE_DOWN, SDL_SCANCODE_S}));
  // The game steers by the stick alone, so the d-pad moves that too.
  const Vec2 stick = keys + dpad + Vec2(PadAxis(SDL_CONTROLLER_AXIS_LEFTX), -PadAxis(SDL_CONTROLLER_AXIS_LEFTY));
  Input::FeedAxis("Key_X", dpad.x);
  Input::FeedAxis("Key_Y", dpad.y);
  // The sum can leave the range: a held right key and a stick at 0.5 make 1.5, fed as 1. Each axis
  // is clamped by itself, so a diagonal on the keys stays (1, 1).
  Input::FeedAxis("L_Axis_X", std::clamp(stick.x, -1.f, 1.f));
  Input::FeedAxis("L_Axis_Y", std::clamp(stick.y, -1.f, 1.f));
}

}  // namespace vellmoor
