#include "events/library/TouchTracker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "events/library/NovaLib_Graphics.h"

namespace vellmoor {
namespace {

constexpr int kClickMilliseconds = 500, kClickPixels = 20, kTapMilliseconds = 750;
constexpr int kDebugAlpha = 196;

}  // namespace

std::int64_t TouchTracker::retuCurTimeMill() { return std::llround(Time::Real() * 1000.0) + 1; }

void TouchTracker::InitTouches() {
  isSetUp = isEnableTouch = true;
  ctPP = ppNowNumber = 0;
  drCheck = false;
  drReset();
  tapTime = kTapMilliseconds;
  clickTime = kClickMilliseconds;
  clickPremissible = kClickPixels;
  for (int slot = 0; slot < TOUCH_MAX; ++slot) touchesCancelled(slot);
}

// Events

void TouchTracker::touchesBegan(int slot, int id, int x, int y) {
  if (!IsTouchSlot(slot)) return;
  mTouch[slot] = id;
  ppSx[slot] = ppEx[slot] = ppOldX[slot] = x;
  ppSy[slot] = ppEy[slot] = ppOldY[slot] = y;
  ppMx[slot] = ppMy[slot] = 0;
  ppTimer[slot] = retuCurTimeMill();
}

void TouchTracker::touchesMoved(int slot, int x, int y) {
  if (!IsTouchSlot(slot)) return;
  ppOldX[slot] = std::exchange(ppEx[slot], x);
  ppOldY[slot] = std::exchange(ppEy[slot], y);
  ppMx[slot] += x - ppOldX[slot];
  ppMy[slot] += y - ppOldY[slot];
}

void TouchTracker::touchesEnded(int slot, int /*id*/, int x, int y) {
  if (getMTouch(slot) == FREE_SLOT) return;
  const std::int64_t now = retuCurTimeMill(), held = now - ppTimer[slot];
  const bool isQuick = IsHeld(slot) && held < clickTime;
  if (isQuick && std::max(std::abs(ppEx[slot] - ppSx[slot]), std::abs(ppEy[slot] - ppSy[slot])) < clickPremissible) {
    ppClick[slot] = true;
    ppClickX[slot] = x;
    ppClickY[slot] = y;
  }
  touchesMoved(slot, x, y);
  if (IsHeld(slot) && held < tapTime) {
    ppRelease[slot] = true;
    checkInteger[0] = static_cast<float>(ppTimer[slot]);
    checkInteger[1] = static_cast<float>(now);
  }
  if (isQuick && (x != ppSx[slot] || y != ppSy[slot])) ppFlick[slot] = true;
  touchesCancelled(slot);
}

void TouchTracker::touchesCancelled(int slot) {
  if (!IsTouchSlot(slot)) return;
  mTouch[slot] = FREE_SLOT;
  ppTimer[slot] = 0;
}

void TouchTracker::setClicked() {
  ppClicked = std::exchange(ppClick, {});
  ppFlicked = std::exchange(ppFlick, {});
  ppReleased = std::exchange(ppRelease, {});
}

// Tests

bool TouchTracker::Passes(Test test, int slot, const Area& area) const {
  if (!isEnableTouch) return false;
  const bool startedInside = area.Contains(ppSx[slot], ppSy[slot]), isInside = area.Contains(ppEx[slot], ppEy[slot]);
  switch (test) {
    case Test::Touch: return IsHeld(slot) && isInside;
    case Test::Click: return ppClicked[slot] && area.Contains(ppClickX[slot], ppClickY[slot]);
    case Test::Push: return ppReleased[slot] && startedInside && isInside;
    case Test::Start: return IsHeld(slot) && startedInside;
  }
  return false;
}

bool TouchTracker::TestSlots(Test test, int first, int last, const Area& area) {
  for (int slot = first; slot <= last; ++slot) {
    if (!Passes(test, slot, area)) continue;
    ctPP = slot;
    return true;
  }
  return false;
}

bool TouchTracker::TestAll(Test test, const Area& area) {
  Record(test, area);
  return TestSlots(test, 0, TOUCH_MAX - 1, area);
}

bool TouchTracker::TestOne(Test test, int slot, const Area& area) {
  Record(test, area);
  return IsTouchSlot(slot) && TestSlots(test, slot, slot, area);
}

bool TouchTracker::checkClick() {
  const auto clicked = std::ranges::find(ppClicked, true);
  if (!isEnableTouch || clicked == ppClicked.end()) return false;
  ctPP = static_cast<int>(clicked - ppClicked.begin());
  return true;
}

bool TouchTracker::checkTouch() const { return isEnableTouch && std::ranges::count(ppTimer, 0) < TOUCH_MAX; }

bool TouchTracker::checkPushRect(int x, int y, int w, int h, bool bigCheck) {
  constexpr int kShare = 10, kMargin = 5;
  if (!bigCheck) return TestAll(Test::Push, {x, y, w, h});
  return TestAll(Test::Push, {x - w / kShare + kMargin, y - h / kShare + kMargin, w + 2 * w / kShare + 2 * kMargin,
                              h + 2 * h / kShare + 2 * kMargin});
}

int TouchTracker::checkTouchTapRect(int x, int y, int w, int h) {
  constexpr int kNothing = 0, kHeld = 1, kClicked = 2;
  Record(Test::Touch, {x, y, w, h});
  if (!isEnableTouch) return kNothing;
  if (checkClickRect(x, y, w, h)) return kClicked;
  return TestSlots(Test::Touch, 0, TOUCH_MAX - 1, {x, y, w, h}) ? kHeld : kNothing;
}

int TouchTracker::checkStartRectMulti(int x, int y, int w, int h) {
  ppNowNumber = 0;
  for (int slot = 0; slot < TOUCH_MAX; ++slot)
    if (Passes(Test::Start, slot, {x, y, w, h})) ppNow[ppNowNumber++] = slot;
  std::ranges::stable_sort(ppNow.begin(), ppNow.begin() + ppNowNumber, {}, [this](int slot) { return ppTimer[slot]; });
  return ppNowNumber;
}

// Debug rectangles

void TouchTracker::Record(Test test, const Area& area) {
  if (drCheck) drSet(static_cast<int>(test), area.x, area.y, area.w, area.h);
}

void TouchTracker::drSet(int color, int x, int y, int w, int h) {
  if (isSetUp && drRect.size() < DEBUG_RECT_MAX && color >= 0 && color < std::ssize(drCol))
    drRect.push_back({color, {x, y, w, h}});
}

void TouchTracker::drDraw(NovaLib_Graphics& graphics) const {
  for (const auto& [color, area] : drRect) {
    const auto [red, green, blue] = drCol[color];
    graphics.setColor(red, green, blue, kDebugAlpha);
    graphics.drawRect(area.x, area.y, area.w, area.h);
  }
  graphics.setAlpha(NovaLib_Graphics::OPAQUE);
}

}  // namespace vellmoor
