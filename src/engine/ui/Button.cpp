/*
 * Tracks presses on a widget, tints its graphic to match and turns a click into the button's
 * signal. Pointer events change only `pressed`; the tint is worked out anew in each late frame, so
 * a change in a group above shows without any notice.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace vellmoor {

bool Widget::IsInteractable() const {
  // The walk starts at the widget's own node and passes over disabled groups; it is skipped if the
  // widget itself is off.
  for (const Node* above = &GetNode(); interactable && above; above = above->Parent()) {
    const auto* group = above->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

void Widget::Describe(Fields& fields) {
  fields("interactable", interactable);
  fields("targetGraphic", targetGraphic);
  fields("pressedColor", pressedColor);
  fields("disabledColor", disabledColor);
}

void Widget::OnCreate() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Widget::OnLateFrame() {
  if (targetGraphic)
    targetGraphic->stateTint = !IsInteractable() ? disabledColor : pressed ? pressedColor : Color::White();
}

bool Widget::Handles(PointerPhase phase) const {
  return phase == PointerPhase::Down || phase == PointerPhase::Up || phase == PointerPhase::Click;
}

void Widget::OnPointer(PointerPhase phase, PointerEvent&) {
  if (phase == PointerPhase::Down || phase == PointerPhase::Up) pressed = phase == PointerPhase::Down;
}

void Button::Click() {
  // Checked here because pointer events reach a disabled widget too, and because other code may
  // call this directly.
  if (IsActiveAndEnabled() && IsInteractable()) onClick();
}

void Button::OnPointer(PointerPhase phase, PointerEvent& event) {
  Widget::OnPointer(phase, event);
  if (phase == PointerPhase::Click) Click();
}

}  // namespace vellmoor
