// One pulse: a colour that swings back and forth between two others.
#pragma once

#include "engine/core/Math.h"

namespace vellmoor {

class Fields;

struct FlashProcClass {
  static constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

  /// Back to the resting colour, at the start of a swing.
  void Restart();
  void Step(float seconds);
  /// Call after changing either end of the swing.
  void SetChangeColor();
  void Describe(Fields& fields);

  Color MaxColor = kGrey, MinColor = kGrey, DefaultColor = kGrey;
  /// Seconds from one end to the other.
  float FlashTime = 0.5f;
  Color NowColor = kGrey;
  /// 1 on the way to `MaxColor`, -1 on the way back.
  int FlashSign = 1;
  /// How far the swing has come, 0..1.
  float NowTime = 0;
  float ChangeColorR = 0, ChangeColorG = 0, ChangeColorB = 0, ChangeColorA = 0;
};

}  // namespace vellmoor
