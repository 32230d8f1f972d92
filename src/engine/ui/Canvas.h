// The roots of the interface, and the components that act on a whole branch of it.
#pragma once

#include "engine/render/Visual.h"

namespace vellmoor {

/// Makes its node the size of the screen. Without a scaler, 1334 × 750 units fit inside the screen. A canvas inside
/// another keeps its own rectangle and only changes the order.
class Canvas : public Visual {
 public:
  static constexpr Vec2 kReferenceSize{1334, 750};

  /// Screen pixels to a unit.
  float ScaleFactor() const { return scaleFactor; }
  void SetScaleFactor(float factor);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Place(Placement& placement) override;

  /// Higher orders cover lower ones. The world is drawn above the negative orders and below the rest.
  int order = 0;
  /// The canvas stands in the world like a sprite, at its node's place and scale (0.01 makes a unit a texel).
  bool worldSpace = false;

 private:
  float scaleFactor = 0;
};

/// Scales the canvas on its node when it is created; a subclass sets the fields first and then calls this `OnCreate`.
class CanvasScaler : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  Vec2 referenceResolution = Canvas::kReferenceSize;
  /// 0 matches the reference's width, 1 its height.
  float match = 0;
};

class CanvasGroup : public Visual {
 public:
  void Describe(Fields& fields) override;
  void Place(Placement& placement) override;

  float alpha = 1;
  /// Off: the widgets below do not react, but still stop touches.
  bool interactable = true;
  /// Off: touches pass through the branch.
  bool blocksTouches = true;
};

/// Cuts drawing and touches, from its node downward, to its node's rectangle.
class Clip : public Visual {
 public:
  void Place(Placement& placement) override;
};

}  // namespace vellmoor
