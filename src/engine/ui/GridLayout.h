// Lays its node's active children out in equal cells from the upper left, late in every frame while it is enabled.
#pragma once

#include "engine/ui/Graphic.h"

namespace vellmoor {

enum class GridConstraint {
  /// As many columns as fit, filled row by row.
  Flexible,
  /// `count` columns, filled row by row.
  Columns,
  /// `count` rows, filled column by column.
  Rows
};

class GridLayout : public Component {
 public:
  /// Does it now. The children get top-left anchors and keep their pivots.
  void Arrange();

  void Describe(Fields& fields) override;
  void OnLateFrame() override { Arrange(); }

  Insets padding;
  Vec2 cellSize{100, 100}, spacing;
  GridConstraint constraint = GridConstraint::Flexible;
  int count = 1;
  /// Where the block of cells sits in the node.
  Alignment childAlignment = Alignment::UpperLeft;
};

}  // namespace vellmoor
