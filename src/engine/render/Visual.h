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
  /// False where drawing does more than fill the list, so that it must not be drawn for what is hidden.
  virtual bool DrawsUnseen() const { return true; }

  /// Calls `visit` for every enabled visual on an active node, parents before children. It must not change the tree.
  static void VisitAll(const std::function<void(Visual&, const Placement&)>& visit);
  /// Fills the list with the frame's picture. While the screen is covered, `list.ahead` also gets the pictures of
  /// what does not show yet: inactive, disabled, clear or outside the screen.
  static void DrawAll(DrawList& list);

  /// Set while something covers the whole screen, so that the pictures the scene will show are uploaded unseen and
  /// cost nothing when they first appear.
  static inline bool isScreenCovered = false;
};

}  // namespace vellmoor
