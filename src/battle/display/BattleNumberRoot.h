// One digit of a pop-up number, and the motion that it makes.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace vellmoor {

/// The curves run from 0 to 1 over `PlayTime` seconds.
struct BattleNumberMotionCtrl {
  void Describe(Fields& fields);

  float PlayTime = 1;
  float MoveXDiff = 0, MoveYDiff = 0;
  Curve MoveXCurve, MoveYCurve;
  float MarginX = 0;  ///< Between the digits of a number.
  bool IsAlphaUse = false;
  Curve AlphaCurve;
  float SizeWidth = 0, SizeHeight = 0;
  bool IsScaleUse = false;
  Curve ScaleXCurve, ScaleYCurve;
};

class BattleNumberRoot : public Component {
 public:
  /// Readies the digit, hidden, where its node stands. The motion must outlast it.
  void Create(const BattleNumberMotionCtrl& motion, SpritePtr sprite, int index);
  /// Starts the motion.
  void PlayMotionSet();
  /// One frame of it.
  void PlayMotion();
  void StopMotion() { IsPlaying = false; }

  int ListIndex = -1;             ///< Of its number in the pool.
  std::function<void()> PlayEnd;  ///< Run once, when the motion ends.

 private:
  void Pose(float progress);

  const BattleNumberMotionCtrl* MotionCtrl = nullptr;
  bool IsPlaying = false;
  Vec2 BasePosition{0, 0};
  float EndTime = 0;  ///< How far the motion has come, 0..1.
};

}  // namespace vellmoor
