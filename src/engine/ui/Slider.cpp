/*
 * Keeps a number in its range and shows it through anchors. Touches go through `SetValue`, which
 * notifies; the fill and the handle follow in the late frame, however the value was set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"

namespace vellmoor {

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // Clamped after rounding, so the ends win: 2.6 rounds to 3 but stays 2.5 if that is the maximum.
  // The inner max is needed because std::clamp is undefined for a high end below the low one.
  value = std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, std::max(minValue, maxValue));
}

float Slider::NormalizedValue() const {
  return maxValue > minValue ? Progress(value - minValue, maxValue - minValue) : 0;
}

void Slider::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("minValue", minValue);
  fields("maxValue", maxValue);
  fields("wholeNumbers", wholeNumbers);
  fields("value", value);
  fields("fill", fill);
  fields("handle", handle);
}

void Slider::OnLateFrame() {
  Widget::OnLateFrame();
  if (fill) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = NormalizedValue();
  }
  if (handle) handle->anchorMin.x = handle->anchorMax.x = NormalizedValue();
}

bool Slider::Handles(PointerPhase phase) const { return phase == PointerPhase::Drag || Widget::Handles(phase); }

void Slider::OnPointer(PointerPhase phase, PointerEvent& event) {
  Widget::OnPointer(phase, event);
  if ((phase != PointerPhase::Down && phase != PointerPhase::Drag) || !IsInteractable()) return;
  // The handle's anchors are fractions of its parent, so measuring there puts it under the finger.
  const Node& track = handle ? *handle->Parent() : GetNode();
  const Rect rect = track.LocalRect();
  SetValue(Lerp(minValue, maxValue, Progress(track.LocalToWorld().Inverse()(event.position).x - rect.x, rect.width)));
}

}  // namespace vellmoor
