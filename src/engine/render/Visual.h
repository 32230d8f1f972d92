// A component that draws, or that changes how the nodes from its own downward are drawn.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace vellmoor {

class Visual : public Component {
 public:
  Visual* AsVisual() final { return this; }
  /// Runs for all of a node's visuals before any of them draws.
  virtual void Place(Placement&) {}
  virtual void Draw(DrawList&, const Placement&) {}

  /// Calls `visit` for every enabled visual on an active node, parents before children. It must not change the tree.
  static void VisitAll(const std::function<void(Visual&, const Placement&)>& visit);
  /// Fills the list with the frame's picture.
  static void DrawAll(DrawList& list);
};

}  // namespace vellmoor
