// The push button, and what it shares with the other widgets.
#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace vellmoor {

/// A control that can be switched off, and that shows so, and a press, by tinting a graphic.
class Widget : public Component, public PointerHandler {
 public:
  /// `interactable`, and no group above forbids it.
  bool IsInteractable() const;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override { pressed = false; }
  void OnLateFrame() override;
  bool Handles(PointerPhase phase) const override;
  void OnPointer(PointerPhase phase, PointerEvent& event) override;

  bool interactable = true;
  /// The graphic on the same node unless set.
  Ref<Graphic> targetGraphic;
  Color pressedColor{0.8f, 0.8f, 0.8f, 1};
  Color disabledColor{0.55f, 0.55f, 0.6f, 0.75f};

 private:
  bool pressed = false;
};

class Button : public Widget {
 public:
  /// Raises `onClick` if the button is active and interactable.
  void Click();
  void OnPointer(PointerPhase phase, PointerEvent& event) override;

  Signal<> onClick;
};

}  // namespace vellmoor
