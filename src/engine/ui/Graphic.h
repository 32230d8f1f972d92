// Something coloured that fills its node's rectangle and can be touched.
#pragma once

#include "engine/render/Visual.h"

namespace vellmoor {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// 0, 0.5 or 1 on each axis, from the left and from the top.
inline Vec2 AlignmentFractions(Alignment a) { return Vec2(static_cast<int>(a) % 3, static_cast<int>(a) / 3) * 0.5f; }

class Graphic : public Visual {
 public:
  void Describe(Fields& fields) override;

  Color color;
  /// A touch stops here and goes to this node or the nearest one above it that handles it, even at alpha 0.
  /// On by default for images, off for texts.
  bool takesTouches = true;
  /// Multiplied in by the widget that shows its state on this graphic.
  Color stateTint;

 protected:
  Color DrawnColor(const Placement& placement) const;
};

}  // namespace vellmoor
