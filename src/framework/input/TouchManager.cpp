/*
 * Copies the engine's touch list into state bits, positions and times once a frame, then answers
 * queries from that copy. OnFrame clears the bits and passes each touch it has room for to
 * ReadTouch, which turns the phase into bits and records where and when the touch began and moved.
 * The GetTouch overloads test those bits and a stored position against a rectangle. OnFrame
 * therefore has to run before its readers, and only GetNowTouchPosition goes past the copy to the
 * engine.
 */
#include "framework/input/TouchManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "framework/util/IsIndexOf.h"
#include "framework/util/Util.h"

namespace vellmoor {

namespace {

/// How far "anywhere" reaches beyond the screen's left and bottom edges.
constexpr float kOverhang = 512;
/// The clock's rounding must not decide a touch that lasts exactly the limit.
constexpr float kClockSlack = 0.001f;

}  // namespace

void TouchManager::Describe(Fields& fields) {
  fields("isEnable", isEnable);
  fields("clickTimer", clickTimer);
  fields("clickLength", clickLength);
}

void TouchManager::Init() {
  NowTouchCount = 0;
  touchState = {};
  initTouchPosition = newTouchPosition = prevTouchPosition = {};
  initTouchTimer = newTouchTimer = prevTouchTimer = {};
}

// Switching off stops OnFrame from clearing the bits, so the reset here keeps the last touch from
// being reported on every later frame.
void TouchManager::SetIsEnable(bool value) {
  isEnable = value;
  ResetTouchState();
}

void TouchManager::OnFrame() {
  if (!isEnable || !CheckInputTouchEnable()) return;
  const auto touches = Input::Touches();
  // Extra fingers are dropped: with one slot, three touches give a count of 1.
  NowTouchCount = std::min(static_cast<int>(touches.size()), TOUCH_MAX_LENGTH);
  // Bits last for one frame, while positions and times stay for the release to be measured
  // against.
  touchState = {};
  for (int i = 0; i < NowTouchCount; ++i) ReadTouch(touchIndex[i], touches[i]);
}

void TouchManager::ReadTouch(int slot, const Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::Began:
      OnTouchState(slot, eTouchState::Began);
      initTouchTimer[slot] = newTouchTimer[slot] = Time::Real();
      // The start also counts as the last move, so a touch that never moves has a position and a
      // drag distance of 0.
      initTouchPosition[slot] = newTouchPosition[slot] = touch.position;
      break;
    case TouchPhase::Moved:
      OnTouchState(slot, eTouchState::Moved);
      prevTouchTimer[slot] = std::exchange(newTouchTimer[slot], Time::Real());
      prevTouchPosition[slot] = std::exchange(newTouchPosition[slot], touch.position);
      break;
    case TouchPhase::Stationary: OnTouchState(slot, eTouchState::Stationary); break;
    case TouchPhase::Ended:
      // Runs before the fallthrough, so a click carries both bits, 16 + 8 = 24, while a cancelled
      // touch gets only Ended.
      if (IsClick(slot, touch.position)) OnTouchState(slot, eTouchState::Clicked);
      [[fallthrough]];
    case TouchPhase::Canceled: OnTouchState(slot, eTouchState::Ended); break;
  }
}

bool TouchManager::IsClick(int slot, Vec2 releasePosition) const {
  return Time::Real() - initTouchTimer[slot] <= clickTimer + kClockSlack &&
         Length(releasePosition - initTouchPosition[slot]) <= clickLength;
}

void TouchManager::WriteState(int index, eTouchState bits, bool isOn) {
  if (bits == eTouchState::None) {
    Log::Error("Error : TOUCH_STATE_NONEはResetTouchStateメソッドで設定してください");
    return;
  }
  int& state = touchState.at(index);
  state = isOn ? state | static_cast<int>(bits) : state & ~static_cast<int>(bits);
}

bool TouchManager::GetTouch(eTouchState state) {
  return GetTouch(state, {-kOverhang, -kOverhang, Screen::Size().x + kOverhang, Screen::Size().y + kOverhang});
}

bool TouchManager::GetTouch(eTouchState state, const Rect& rect) {
  for (int i = 0; i < NowTouchCount; ++i) {
    if (!GetTouch(state, rect, i)) continue;
    // Written only on a hit, so after a miss it still names the earlier slot.
    TouchTargetIndex = i;
    return true;
  }
  return false;
}

bool TouchManager::GetTouch(eTouchState state, const Rect& rect, int index) const {
  // Hold is never stored as a bit, so it is split into the two states that are.
  if (state == eTouchState::Hold)
    return GetTouch(eTouchState::Moved, rect, index) || GetTouch(eTouchState::Stationary, rect, index);
  if (index < 0 || index >= TOUCH_MAX_LENGTH || state == eTouchState::Canceld) return false;
  const int slot = touchIndex[index];
  if (!(touchState[slot] & static_cast<int>(state))) return false;
  return rect.Contains(state == eTouchState::Began ? initTouchPosition[slot] : newTouchPosition[slot]);
}

float TouchManager::GetAngleStart(int index) const {
  return Util::AngleSignVector2({0, 1}, GetPositon(index) - GetPositonInit(index));
}

Vec2 TouchManager::GetNowTouchPosition(int index) const {
  const auto touches = Input::Touches();
  return IsIndexOf(index, touches) ? touches[index].position : Vec2();
}

}  // namespace vellmoor
