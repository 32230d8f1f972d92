/*
 * Builds upright rectangles from chip sizes and margins, and compares them with small tolerances.
 * OnGrid and Centred both start from Around, which turns chips into world units, but only OnGrid
 * shifts even sizes. Swept joins two OnGrid boxes before it shrinks the result, so StepOf gets a
 * single box for a whole step.
 */
#include "field/characters/CollisionBox.h"

#include <algorithm>
#include <cmath>

#include "field/characters/CharacterManager.h"
#include "field/maps/MapUnits.h"

namespace vellmoor {

namespace {

constexpr float kInset = CharacterManager::COLL_CORRECT_X, kFarInset = -CharacterManager::COLL_CORRECT_W;

CollisionBox Around(Vec2 centre, const ExRect& rect) {
  const Vec2 size = Vec2(rect.sizeW, rect.sizeH) * kChipSize;
  const Vec2 low = centre + Vec2(rect.marginX, rect.marginY) * kChipSize - size / 2.f;
  return {low.x, low.y, low.x + size.x, low.y + size.y};
}

CollisionBox Shrunk(const CollisionBox& box) {
  return {box.left + CharacterManager::COLL_CORRECT_X, box.bottom + CharacterManager::COLL_CORRECT_Y,
          box.right + CharacterManager::COLL_CORRECT_W, box.top + CharacterManager::COLL_CORRECT_H};
}

}  // namespace

CollisionBox CollisionBox::OnGrid(Vec3 position, const ExRect& rect) {
  // An odd size is already centred on its chip. With no margin, a width of two at x = 0 moves the
  // centre half a chip right, so the box runs from half a chip left to one and a half chips right.
  const Vec2 evenShift{rect.sizeW % 2 == 0 ? kHalfChip : 0, rect.sizeH % 2 == 0 ? -kHalfChip : 0};
  return Around(Vec2(position) + evenShift, rect);
}

CollisionBox CollisionBox::Swept(Vec3 from, Vec3 to, const ExRect& rect) {
  const CollisionBox a = OnGrid(from, rect), b = OnGrid(to, rect);
  return Shrunk(
      {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)});
}

CollisionBox CollisionBox::StepOf(const BaseCharacterController& character) {
  return Swept(character.Position(), character.MoveTargetPosition, character.GetCollRect());
}

CollisionBox CollisionBox::Centred(Vec3 position, const ExRect& rect) { return Shrunk(Around(Vec2(position), rect)); }

CollisionBox CollisionBox::Ahead(Vec3 position, Vec2 facing) {
  constexpr float kReach = kChipSize + kHalfChip;
  CollisionBox box{position.x - kReach, position.y - kReach, position.x + kReach, position.y + kReach};
  // The half of the square behind the position is cut away. A tie goes to the vertical axis, so a
  // zero facing looks down.
  if (std::abs(facing.y) >= std::abs(facing.x)) {
    (facing.y > 0 ? box.bottom : box.top) = position.y;
  } else {
    (facing.x >= 0 ? box.left : box.right) = position.x;
  }
  return {box.left + kInset, box.bottom + kFarInset, box.right - kFarInset, box.top - kInset};
}

bool CollisionBox::Brushes(const CollisionBox& other) const {
  // Sideways the tolerance lets shrunken neighbours still meet; vertically `other` has to fit
  // inside, give or take the same amount.
  return other.left <= right + kInset && other.right >= left - kInset && other.top <= top + kInset &&
         other.bottom >= bottom - kInset;
}

}  // namespace vellmoor
