// The rectangles with which characters, zones and eventers are tested against each other.
#pragma once

#include "field/eventers/ExRect.h"

namespace vellmoor {

class BaseCharacterController;

/// Edges in world units. The boxes are a little smaller than their chips, so that neighbours do not overlap.
struct CollisionBox {
  /// The chips that `rect` covers at `position`, unshrunk. An even size reaches further right, and further down.
  static CollisionBox OnGrid(Vec3 position, const ExRect& rect);
  /// All that `rect` covers on the grid on its way between two positions.
  static CollisionBox Swept(Vec3 from, Vec3 to, const ExRect& rect);
  /// The chip that the character leaves and the one that it enters.
  static CollisionBox StepOf(const BaseCharacterController& character);
  /// Centred on `position`, whatever its size.
  static CollisionBox Centred(Vec3 position, const ExRect& rect);
  /// Where the leader notices eventers: three chips wide, and a chip and a half ahead.
  static CollisionBox Ahead(Vec3 position, Vec2 facing);

  bool Overlaps(const CollisionBox& other) const {
    return right > other.left && left <= other.right && top > other.bottom && bottom <= other.top;
  }
  /// `other` lies between this box's bottom and top, and at least touches it across.
  bool Brushes(const CollisionBox& other) const;

  float left = 0, bottom = 0, right = 0, top = 0;
};

}  // namespace vellmoor
