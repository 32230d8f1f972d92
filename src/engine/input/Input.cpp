/*
 * Buffers what the devices feed and shows it to the game frame by frame. Buttons, axes, touches
 * and typed text are queued as they arrive. `BeginFrame` then moves at most one waiting value per
 * control, one phase per touch and the whole waiting text into the state that the queries read, so
 * answers about these stay the same throughout a frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <utility>

namespace vellmoor {
namespace {

int Sign(float value) { return (value > 0) - (value < 0); }

/// A button (0 or 1) or an axis. Each change of direction gets a frame of its own, so no quick tap is lost.
struct Control {
  // A value with the same sign as the last waiting one replaces it, and another sign queues up.
  // From rest, 0.2, 0.5 and 0 fed together become 0.5 in one frame and 0 in the next. With nothing
  // waiting, a repeat of the current value is dropped.
  void Feed(float next) {
    if (!waiting.empty() && Sign(waiting.back()) == Sign(next)) {
      waiting.back() = next;
    } else if (!waiting.empty() || next != value) {
      waiting.push_back(next);
    }
  }
  void BeginFrame() {
    // Updated even when nothing waits; otherwise `WasPressed` and `WasReleased` would stay true
    // beyond one frame.
    previous = value;
    if (waiting.empty()) return;
    value = waiting.front();
    waiting.pop_front();
  }

  float value = 0, previous = 0;
  std::deque<float> waiting;
};

struct State {
  std::map<std::string, Control, std::less<>> controls;
  std::vector<std::string> joysticks;
  std::vector<Touch> touches, waitingTouches;
  std::string typed, waitingText, composition;
  std::optional<Rect> editingArea;
} state;

const Control& ControlNamed(std::string_view name) {
  // An unknown name reads as a control at rest, and asking for it adds no entry to the map.
  static const Control kIdle;
  const auto found = state.controls.find(name);
  return found == state.controls.end() ? kIdle : found->second;
}

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

/// False when the event has to wait, because its touch has already had a different phase in this frame.
bool Apply(const Touch& event) {
  const auto touch = std::ranges::find(state.touches, event.id, &Touch::id);
  // Only `Began` opens a touch. Other events for an unknown id are dropped, and true tells the
  // caller not to keep them.
  if (touch == state.touches.end()) {
    if (event.phase == TouchPhase::Began) state.touches.push_back(event);
    return true;
  }
  const bool keepsMoving = touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
  // `AdvanceTouches` sets each touch to `Stationary` first, so another phase here means it has had
  // its event for this frame. Only successive moves merge, the latest winning.
  if (touch->phase != TouchPhase::Stationary && !keepsMoving) return false;
  if (event.phase != TouchPhase::Began) *touch = event;
  return true;
}

void AdvanceTouches() {
  // Ended touches go at the start of the following frame, so the game sees their last phase for
  // one whole frame.
  std::erase_if(state.touches, IsOver);
  for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;
  // Once an event has to wait, later ones of the same touch wait behind it, which keeps their
  // order. `Began`, `Moved` and `Ended` fed together therefore take three frames.
  std::vector<Touch> later;
  for (const Touch& event : state.waitingTouches)
    if (std::ranges::count(later, event.id, &Touch::id) > 0 || !Apply(event)) later.push_back(event);
  state.waitingTouches = std::move(later);
}

}  // namespace

bool Input::IsHeld(std::string_view button) { return ControlNamed(button).value != 0; }
bool Input::WasPressed(std::string_view button) { return IsHeld(button) && ControlNamed(button).previous == 0; }
bool Input::WasReleased(std::string_view button) { return !IsHeld(button) && ControlNamed(button).previous != 0; }
float Input::Axis(std::string_view axis) { return ControlNamed(axis).value; }
const std::vector<std::string>& Input::JoystickNames() { return state.joysticks; }
// The view points into `state` and holds only until the next `BeginFrame` or `Reset`.
std::span<const Touch> Input::Touches() { return state.touches; }

const std::string& Input::Typed() { return state.typed; }
const std::string& Input::Composition() { return state.composition; }
void Input::StartTextEditing(const Rect& area) { state.editingArea = area; }
bool Input::IsEditingText() { return state.editingArea.has_value(); }
Rect Input::TextEditingArea() { return state.editingArea.value_or(Rect()); }

// Text fed before this call still arrives in `Typed`; only the uncommitted composition is dropped.
void Input::StopTextEditing() {
  state.editingArea.reset();
  state.composition.clear();
}

void Input::FeedButton(std::string_view button, bool down) { FeedAxis(button, down ? 1 : 0); }
void Input::FeedAxis(std::string_view axis, float value) { state.controls[std::string(axis)].Feed(value); }
void Input::FeedTouch(const Touch& touch) { state.waitingTouches.push_back(touch); }
void Input::FeedComposition(std::string text) { state.composition = std::move(text); }
void Input::SetJoystickNames(std::vector<std::string> names) { state.joysticks = std::move(names); }

void Input::FeedText(std::string_view text) {
  // Decided when the text arrives, so typing from before the editing began never shows up in it.
  if (IsEditingText()) state.waitingText += text;
}

void Input::BeginFrame() {
  for (auto& [name, control] : state.controls) control.BeginFrame();
  AdvanceTouches();
  state.typed = std::exchange(state.waitingText, {});
}

void Input::Reset() { state = {}; }

}  // namespace vellmoor
