/*
 * Enlarges the node once, by the larger of its width and height ratios.
 */
#include "menus/CoverParent.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace vellmoor {

void CoverParent::OnFirstFrame() {
  Node& node = GetNode();
  const Node* parent = node.Parent();
  const Vec2 size = node.Size();
  if (!parent || size.x <= 0 || size.y <= 0) return;
  const Vec2 room = parent->Size();
  // A 100 by 100 node in a 200 by 150 parent takes the factor 2.
  node.SetSize(size * std::max({1.f, room.x / size.x, room.y / size.y}));
}

}  // namespace vellmoor
