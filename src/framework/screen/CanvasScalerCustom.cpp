#include "framework/screen/CanvasScalerCustom.h"

#include "framework/util/Util.h"

namespace vellmoor {

namespace {

constexpr float WIDE_RATIO = 16.0f / 9;
constexpr float MATCH_WIDTH = 0;
constexpr float MATCH_HEIGHT = 1;

}  // namespace

void CanvasScalerCustom::OnCreate() {
  SetScalerData();
  CanvasScaler::OnCreate();
}

void CanvasScalerCustom::SetScalerData() {
  referenceResolution = {Util::BASE_DISPLAY_SIZE_W, Util::BASE_DISPLAY_SIZE_H};
  match = Util::GetPlayDisplaySizeW() / Util::GetPlayDisplaySizeH() < WIDE_RATIO ? MATCH_WIDTH : MATCH_HEIGHT;
}

void CanvasScalerCustom_Reverse::SetScalerData() {
  CanvasScalerCustom::SetScalerData();
  match = match == MATCH_WIDTH ? MATCH_HEIGHT : MATCH_WIDTH;
}

}  // namespace vellmoor
