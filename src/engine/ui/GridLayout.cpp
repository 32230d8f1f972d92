/*
 * Computes a grid from the node's size and overwrites the anchors, size and position of the active
 * children, so changes made to those by hand last only until the next `Arrange`.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace vellmoor {

void GridLayout::Arrange() {
  std::vector<Node*> cells = GetNode().Children();
  std::erase_if(cells, [](const Node* child) { return !child->IsActiveSelf(); });
  if (cells.empty()) return;

  const Vec2 pitch = cellSize + spacing;
  const Vec2 room = GetNode().Size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
  const int total = static_cast<int>(cells.size());
  // The last column needs no spacing, so one is added to the room: 320 with cells of 100 and
  // spacing 10 gives 330 / 110 = 3.
  const int wanted = constraint == GridConstraint::Flexible ? ToInt((room.x + spacing.x + 0.01f) / pitch.x) : count;
  const int across = std::clamp(wanted, 1, total), along = (total + across - 1) / across;
  const auto oriented = [this](int a, int b) { return constraint == GridConstraint::Rows ? Vec2(b, a) : Vec2(a, b); };
  const Vec2 block = oriented(across, along) * pitch - spacing;
  const Vec2 start = Vec2(padding.left, padding.top) + (room - block) * AlignmentFractions(childAlignment);

  for (int i = 0; i < total; ++i) {
    Node& cell = *cells[i];
    const Vec2 corner = start + oriented(i % across, i / across) * pitch;
    cell.anchorMin = cell.anchorMax = {0, 1};
    cell.sizeDelta = cellSize;
    // `corner` counts down from the top, so y is negated; the pivot term goes from the cell's
    // lower left to its pivot.
    cell.SetAnchoredPosition(Vec2(corner.x, -corner.y - cellSize.y) + cellSize * cell.pivot);
  }
}

void GridLayout::Describe(Fields& fields) {
  fields("padding", padding);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("constraint", constraint);
  fields("count", count);
  fields("childAlignment", childAlignment);
}

}  // namespace vellmoor
