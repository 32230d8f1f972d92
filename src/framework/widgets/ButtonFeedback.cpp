/*
 * Polls the ButtonAnimation on the same node late in each frame and mirrors its state in the glow
 * and the tint of the child graphics. The glow is set every frame, whereas the tint is written
 * only when the button's interactable state changes.
 */
#include "framework/widgets/ButtonFeedback.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/widgets/ButtonAnimation.h"

namespace vellmoor {

void ButtonFeedback::Describe(Fields& fields) { fields("glow", glow); }

void ButtonFeedback::OnCreate() {
  button = GetComponent<ButtonAnimation>();
  if (glow) glow->SetEnabled(false);
}

void ButtonFeedback::OnLateFrame() {
  if (!button || !button->SelfButton) return;
  const Button& widget = *button->SelfButton;
  // A list marks its current entry by making it flash; any other button grows under the focus.
  const bool isChosen = button->IsList ? button->IsFlashEntryed : button->State == ButtonAnimation::eButtonState::Big;
  if (glow) glow->SetEnabled(isChosen && widget.interactable);

  // The two flags are opposites while the tint is up to date, so differing values mean there is
  // nothing to do.
  if (isDimmed != widget.interactable) return;
  isDimmed = !widget.interactable;
  for (Graphic* graphic : GetNode().GetComponentsInChildren<Graphic>(true)) {
    if (graphic != widget.targetGraphic) graphic->stateTint = isDimmed ? widget.disabledColor : Color::White();
  }
}

}  // namespace vellmoor
