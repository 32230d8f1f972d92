// Follows up to five touches, and tests them against rectangles.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vellmoor {

class NovaLib_Graphics;

/// The game feeds in the platform's touch events, and calls `setClicked` at the start of each frame. Positions are
/// screen pixels. Every test fails until `NovaLib_GSystem::allInit`, and while touch is off.
class TouchTracker {
 public:
  static constexpr int TOUCH_MAX = 5;
  static constexpr int FREE_SLOT = -1;
  static constexpr std::size_t DEBUG_RECT_MAX = 256;
  /// The debug colours: of the touch, click, push and start tests.
  static constexpr std::array<std::array<int, 3>, 4> drCol{{{0, 120, 255}, {255, 60, 60}, {200, 180, 0}, {0, 255, 90}}};

  template <class T>
  using PerSlot = std::array<T, TOUCH_MAX>;

  /// Its edges are inside.
  struct Area {
    bool Contains(int px, int py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }

    int x, y, w, h;
  };
  struct DebugRect {
    int color;
    Area area;
  };

  /// Milliseconds of real time; never 0.
  static std::int64_t retuCurTimeMill();

  // The platform's events. A slot outside 0..4 is ignored.
  void touchesBegan(int slot, int id, int x, int y);
  void touchesMoved(int slot, int x, int y);
  void touchesEnded(int slot, int id, int x, int y);
  void touchesCancelled(int slot);

  /// Makes the touches that ended since the last call this frame's.
  void setClicked();
  /// The touches under way end in nothing.
  void clickCancel() { ppTimer = {}; }
  void ppClr() { ppClicked = ppReleased = {}; }
  void enableTouch() { isEnableTouch = true; }
  void disableTouch() { isEnableTouch = false; }
  int getMTouch(int slot) const { return IsTouchSlot(slot) ? mTouch[slot] : FREE_SLOT; }

  // The tests. Except for `checkTouch` they leave the slot that passed in `ctPP`.
  bool checkClick();
  bool checkTouch() const;
  bool checkClickRect(int x, int y, int w, int h) { return TestAll(Test::Click, {x, y, w, h}); }
  /// Pressed and released inside. `bigCheck` is more forgiving.
  bool checkPushRect(int x, int y, int w, int h, bool bigCheck = false);
  bool checkStartRect(int x, int y, int w, int h) { return TestAll(Test::Start, {x, y, w, h}); }
  bool checkTouchRect(int x, int y, int w, int h) { return TestAll(Test::Touch, {x, y, w, h}); }
  /// 2 for a click, 1 for a held touch, else 0.
  int checkTouchTapRect(int x, int y, int w, int h);
  /// How many held touches started inside. `ppNow` lists their slots, the earliest first.
  int checkStartRectMulti(int x, int y, int w, int h);
  bool checkClickRectOne(int slot, int x, int y, int w, int h) { return TestOne(Test::Click, slot, {x, y, w, h}); }
  bool checkPushRectOne(int slot, int x, int y, int w, int h) { return TestOne(Test::Push, slot, {x, y, w, h}); }
  bool checkStartRectOne(int slot, int x, int y, int w, int h) { return TestOne(Test::Start, slot, {x, y, w, h}); }
  bool checkTouchRectOne(int slot, int x, int y, int w, int h) { return TestOne(Test::Touch, slot, {x, y, w, h}); }

  // The rectangles tested, for debugging.
  void setDebugRect(bool on) { drCheck = on; }
  /// Does nothing before the set-up, for an unknown colour, or when the list is full.
  void drSet(int color, int x, int y, int w, int h);
  void drReset() { drRect.clear(); }
  void drDraw(NovaLib_Graphics& graphics) const;

  PerSlot<int> mTouch{FREE_SLOT, FREE_SLOT, FREE_SLOT, FREE_SLOT, FREE_SLOT};
  /// Set when a touch ends, and the same as this frame sees them.
  PerSlot<bool> ppClick{}, ppFlick{}, ppRelease{}, ppClicked{}, ppFlicked{}, ppReleased{};
  /// When the touch began; 0 while it is not held.
  PerSlot<std::int64_t> ppTimer{};
  /// The start, the present position, the one before it, the last click, and the way moved.
  PerSlot<int> ppSx{}, ppSy{}, ppEx{}, ppEy{}, ppOldX{}, ppOldY{}, ppClickX{}, ppClickY{}, ppMx{}, ppMy{};
  int ctPP = 0;
  PerSlot<int> ppNow{};
  int ppNowNumber = 0;
  /// A click's limits in milliseconds and pixels, and a release's in milliseconds.
  int clickTime = 0, clickPremissible = 0, tapTime = 0;
  /// The first two: when the last release was pressed and let go.
  std::array<float, 5> checkInteger{};
  bool isEnableTouch = false;
  bool drCheck = false;
  std::vector<DebugRect> drRect;

 protected:
  void InitTouches();

 private:
  /// In the order of `drCol`.
  enum class Test { Touch, Click, Push, Start };

  static bool IsTouchSlot(int slot) { return slot >= 0 && slot < TOUCH_MAX; }
  bool IsHeld(int slot) const { return ppTimer[slot] != 0; }
  bool Passes(Test test, int slot, const Area& area) const;
  bool TestSlots(Test test, int first, int last, const Area& area);
  bool TestAll(Test test, const Area& area);
  bool TestOne(Test test, int slot, const Area& area);
  void Record(Test test, const Area& area);

  bool isSetUp = false;
};

}  // namespace vellmoor
