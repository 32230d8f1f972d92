// Sprites in the world.
#pragma once

#include "engine/render/Visual.h"

namespace vellmoor {

/// Draws a sprite with its pivot on the node, at 100 pixels a unit. `SetEnabled(false)` hides it.
class SpriteRenderer : public Visual {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list, const Placement& placement) override;

  SpritePtr sprite;
  Color color;
  Tint tint = Tint::Multiply;
};

/// Draws its node, and all below it, in front of whatever stands further up the map. The node's own z is left alone.
class DepthSort : public Visual {
 public:
  void Describe(Fields& fields) override;
  void Place(Placement& placement) override;

  /// Pushes the node back: 0.6 is under every character and still above the ground.
  float extraDepth = 0;
};

}  // namespace vellmoor
