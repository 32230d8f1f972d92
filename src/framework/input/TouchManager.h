// Turns the first touch into state bits that every reader of a frame sees alike.
#pragma once

#include <array>

#include "framework/core/SingletonComponent.h"

namespace vellmoor {

struct Touch;

/// Positions are screen pixels from the bottom left, and times are real seconds.
class TouchManager : public SingletonComponent<TouchManager> {
 public:
  /// `Clicked` is a quick release near the start. `Hold` is only for asking: moved or stationary. `Canceld` is never
  /// set.
  enum class eTouchState {
    None = 0,
    Began = 1,
    Moved = 2,
    Stationary = 4,
    Ended = 8,
    Clicked = 16,
    Canceld = 32,
    Hold = 64
  };

  static constexpr int PLATFORM_TYPE_ANDROID = 1, PLATFORM_TYPE_IOS = 2, PLATFORM_TYPE_OTHER = 4;
  static constexpr int PLATFORM_INPUT_TOUCH_ENABLE = PLATFORM_TYPE_ANDROID | PLATFORM_TYPE_IOS;
  static constexpr int TOUCH_MAX_LENGTH = 1;
  template <class T>
  using PerSlot = std::array<T, TOUCH_MAX_LENGTH>;

  /// Anywhere on the screen.
  bool GetTouch(eTouchState state);
  /// Leaves the slot that answered in `TouchTargetIndex`.
  bool GetTouch(eTouchState state, const Rect& rect);
  /// `Began` looks at the start position, every other state at the position of the last move.
  bool GetTouch(eTouchState state, const Rect& rect, int index) const;
  Vec2 GetPositon(int index) const { return GetNewTouchPosition(index); }
  Vec2 GetPositonInit(int index) const { return GetInitTouchPosition(index); }
  /// The rest of the touch is measured from here.
  void SetPositionInitException(int index, Vec2 position) { SetInitTouchPosition(index, position); }
  /// The drag's direction in radians: 0 is up, and right is positive.
  float GetAngleStart(int index) const;
  float GetDistanceInit(int index) const { return Length(GetPositon(index) - GetPositonInit(index)); }
  /// Where the engine has the touch now.
  Vec2 GetNowTouchPosition(int index) const;

  // Where and when a touch began (Init), last moved to (New), and was before that move (Prev).
  Vec2 GetInitTouchPosition(int index) const { return initTouchPosition.at(index); }
  void SetInitTouchPosition(int index, Vec2 position) { initTouchPosition.at(index) = position; }
  Vec2 GetNewTouchPosition(int index) const { return newTouchPosition.at(index); }
  void SetNewTouchPosition(int index, Vec2 position) { newTouchPosition.at(index) = position; }
  Vec2 GetPrevTouchPosition(int index) const { return prevTouchPosition.at(index); }
  void SetPrevTouchPosition(int index, Vec2 position) { prevTouchPosition.at(index) = position; }
  float GetInitTouchTimer(int index) const { return initTouchTimer.at(index); }
  void SetInitTouchTimer(int index, float time) { initTouchTimer.at(index) = time; }
  float GetNewTouchTimer(int index) const { return newTouchTimer.at(index); }
  void SetNewTouchTimer(int index, float time) { newTouchTimer.at(index) = time; }
  float GetPrevTouchTimer(int index) const { return prevTouchTimer.at(index); }
  void SetPrevTouchTimer(int index, float time) { prevTouchTimer.at(index) = time; }
  /// The slot of one of the engine's touches.
  int GetTouchIndex(int index) const { return touchIndex.at(index); }
  void SetTouchIndex(int index, int slot) { touchIndex.at(index) = slot; }

  int GetTouchState(int index) const { return touchState.at(index); }
  void OnTouchState(int index, eTouchState bits) { WriteState(index, bits, true); }
  void OffTouchState(int index, eTouchState bits) { WriteState(index, bits, false); }
  void ResetTouchState(int index = 0) { touchState.at(index) = 0; }
  void Init();

  bool IsEnable() const { return isEnable; }
  void SetIsEnable(bool value);
  int PlatformType() const { return platformType; }
  /// Adds to the bits already set.
  void SetPlatformType(int bits) { platformType |= bits; }
  bool CheckInputTouchEnable() const { return platformType & PLATFORM_INPUT_TOUCH_ENABLE; }

  void Describe(Fields& fields) override;
  /// Before everything that reads touches.
  int Order() const override { return -100; }
  void OnFrame() override;

  /// The longest and the farthest touch that is still a click.
  float clickTimer = 0.15f, clickLength = 50;
  int NowTouchCount = 0;
  int TouchTargetIndex = 0;

 private:
  void WriteState(int index, eTouchState bits, bool isOn);
  void ReadTouch(int slot, const Touch& touch);
  bool IsClick(int slot, Vec2 releasePosition) const;

  bool isEnable = true;
  int platformType = PLATFORM_TYPE_ANDROID;
  PerSlot<int> touchState{}, touchIndex{};
  PerSlot<Vec2> initTouchPosition{}, newTouchPosition{}, prevTouchPosition{};
  PerSlot<float> initTouchTimer{}, newTouchTimer{}, prevTouchTimer{};
};

}  // namespace vellmoor
