// The scroll view of a list of buttons, on which a finger that slips a little still taps.
#pragma once

#include "engine/ui/ScrollView.h"

namespace vellmoor {

class CustomScrollView : public ScrollView {
 public:
  /// Takes over the drag of a touch that began on a list button.
  void ChangeDragObject(PointerEvent& event);

  void Describe(Fields& fields) override;
  void OnPointer(PointerPhase phase, PointerEvent& event) override;

  /// A drag that ends within this many screen pixels of its start, on the same button, clicks that button.
  float TouchEnableDistance = 50;

 private:
  /// Only the primary button ever raises a pointer event, so the view's own state decides.
  bool CheckValidEvent() const { return IsActiveAndEnabled(); }
  void NotifyClickEvent(const PointerEvent& event);

  Vec2 startPos;
  Ref<Node> lastSelectedObj;
};

}  // namespace vellmoor
