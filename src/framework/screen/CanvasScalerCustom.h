// Scales a canvas against the 1334 × 750 reference screen.
#pragma once

#include "engine/ui/Canvas.h"

namespace vellmoor {

/// Matches the width on screens narrower than 16:9 and the height on others, so that nothing is cut off.
class CanvasScalerCustom : public CanvasScaler {
 public:
  virtual void SetScalerData();
  void OnCreate() override;
};

/// Matches the other way, for a canvas that must fill the screen.
class CanvasScalerCustom_Reverse : public CanvasScalerCustom {
 public:
  void SetScalerData() override;
};

}  // namespace vellmoor
