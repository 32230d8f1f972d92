// Moves a content node inside its parent, the viewport, by dragging. Put a `Clip` and an image on the viewport.
#pragma once

#include "engine/ui/EventSystem.h"

namespace vellmoor {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollView : public Component, public PointerHandler {
 public:
  /// Per axis, 0 with the content's left or bottom edge in view, 1 with its right or top edge.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 fractions);
  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return dragging; }

  void Describe(Fields& fields) override;
  void OnLateFrame() override;
  void OnDisable() override;
  bool Handles(PointerPhase phase) const override;
  /// A subclass overrides this and calls it to add to the drag's steps.
  void OnPointer(PointerPhase phase, PointerEvent& event) override;

  Ref<Node> content;
  bool horizontal = true, vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  bool inertia = true;
  /// The share of the speed that is left after a second.
  float decelerationRate = 0.135f;
  /// Optional: a bar's thumb, stretched along its parent to show the part in view; hidden when everything is.
  Ref<Node> thumb;
  /// Units a second.
  Vec2 velocity;

 private:
  Rect ContentRect() const;
  Vec2 Overshoot(Vec2 shift) const;
  Vec2 InViewport(Vec2 screenPosition) const;
  void Drag(Vec2 screenPosition);
  void Coast(float seconds);
  void PlaceThumb();

  bool dragging = false;
  Vec2 dragStart, contentAtDragStart, lastPosition;
};

}  // namespace vellmoor
