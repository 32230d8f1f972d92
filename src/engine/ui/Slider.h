// A number chosen by touching or dragging along the node, from left to right.
#pragma once

#include "engine/ui/Button.h"

namespace vellmoor {

class Slider : public Widget {
 public:
  float GetValue() const { return value; }
  /// Clamps, rounds under `wholeNumbers`, and raises `onValueChanged` if that changes the value.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  /// 0 at `minValue`, 1 at `maxValue`.
  float NormalizedValue() const;

  void Describe(Fields& fields) override;
  void OnLateFrame() override;
  bool Handles(PointerPhase phase) const override;
  void OnPointer(PointerPhase phase, PointerEvent& event) override;

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  /// Optional. The fill is stretched from its parent's left up to the value; the handle is anchored at the value.
  Ref<Node> fill, handle;
  Signal<float> onValueChanged;

 private:
  float value = 0;
};

}  // namespace vellmoor
