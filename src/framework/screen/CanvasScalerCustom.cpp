/*
 * Chooses the axis a canvas scales by from the screen's ratio, before the base class starts.
 */
#include "framework/screen/CanvasScalerCustom.h"

#include "framework/util/Util.h"

namespace vellmoor {

namespace {

constexpr float kWideRatio = 16.0f / 9;
constexpr float kMatchWidth = 0;
constexpr float kMatchHeight = 1;

}  // namespace

void CanvasScalerCustom::OnCreate() {
  // Virtual, so the reverse class sets its own match before the base OnCreate runs.
  SetScalerData();
  CanvasScaler::OnCreate();
}

void CanvasScalerCustom::SetScalerData() {
  referenceResolution = {Util::BASE_DISPLAY_SIZE_W, Util::BASE_DISPLAY_SIZE_H};
  // 4:3 is about 1.33, below 1.78, and matches the width; exactly 16:9 matches the height.
  match = Util::GetPlayDisplaySizeW() / Util::GetPlayDisplaySizeH() < kWideRatio ? kMatchWidth : kMatchHeight;
}

void CanvasScalerCustom_Reverse::SetScalerData() {
  CanvasScalerCustom::SetScalerData();
  // Exact comparison works because the base call has just assigned one of the two constants.
  match = match == kMatchWidth ? kMatchHeight : kMatchWidth;
}

}  // namespace vellmoor
