/*
 * Moves a colour linearly between two ends: Step advances NowTime and turns FlashSign round at
 * either end, while the channel differences cached by SetChangeColor supply the slope.
 */
#include "framework/flash/FlashProcClass.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

void FlashProcClass::Describe(Fields& fields) {
  fields("MaxColor", MaxColor);
  fields("MinColor", MinColor);
  fields("DefaultColor", DefaultColor);
  fields("FlashTime", FlashTime);
  fields("FlashSign", FlashSign);
}

void FlashProcClass::Restart() {
  NowColor = DefaultColor;
  NowTime = 0;
  SetChangeColor();
}

void FlashProcClass::SetChangeColor() {
  ChangeColorR = MaxColor.r - MinColor.r;
  ChangeColorG = MaxColor.g - MinColor.g;
  ChangeColorB = MaxColor.b - MinColor.b;
  ChangeColorA = MaxColor.a - MinColor.a;
}

void FlashProcClass::Step(float seconds) {
  const bool isRising = FlashSign == 1;
  NowTime += Progress(seconds, FlashTime);
  if (NowTime >= 1) {
    NowColor = isRising ? MaxColor : MinColor;
    FlashSign = isRising ? -1 : 1;
    NowTime = 0;
    return;
  }
  const Color from = isRising ? MinColor : MaxColor;
  // On the way back the share is negative: with red ends 0.2 and 0.8 and NowTime at 0.25, 0.8 -
  // 0.25 * 0.6 = 0.65.
  const float share = isRising ? NowTime : -NowTime;
  NowColor = {from.r + share * ChangeColorR, from.g + share * ChangeColorG, from.b + share * ChangeColorB,
              from.a + share * ChangeColorA};
}

}  // namespace vellmoor
