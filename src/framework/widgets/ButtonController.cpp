/*
 * Carries a click from the Button widget through the stored action to the subclass hook and then
 * the sound. OnCreate subscribes to the widget, and on the first frame the button passes itself to
 * the UIManager. The order in ClickButton matters, since the sound check sees whatever the action
 * has just started.
 */
#include "framework/widgets/ButtonController.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/SeList.h"
#include "framework/ui/UIManager.h"

namespace vellmoor {

void ButtonController::Describe(Fields& fields) {
  fields("actionType", actionType);
  fields("groupNumber", groupNumber);
  fields("selectNumber", selectNumber);
  fields("uniqueType", uniqueType);
  fields("isPlaySe", isPlaySe);
  fields("isEventCanselSE", isEventCanselSE);
}

void ButtonController::OnCreate() {
  auto* button = GetComponent<Button>();
  if (!button) return;
  // The widget keeps this callback, so it holds a guarded reference and does nothing once the
  // controller is gone.
  button->onClick.Add([self = Ref(this)] {
    if (self) self->ClickButton();
  });
}

void ButtonController::OnFirstFrame() { UIManager::Instance()->SetButtonAction(this); }

void ButtonController::AddButtonEvent(std::function<void()> action) {
  // Wraps the old action and the new one in a single function that runs them in the order they
  // were added; either may be empty.
  buttonEvent = [first = std::move(buttonEvent), second = std::move(action)] {
    if (first) first();
    if (second) second();
  };
}

void ButtonController::ClickButton() {
  // A copy, since the action may replace itself.
  const auto action = buttonEvent;
  // Without an action the subclass hook is skipped as well, so no sprite changes.
  if (!action) return;
  action();
  DeriveClickButton();
  PlaySe();
}

void ButtonController::PlaySe() {
  // Event blocking is looked at only when isEventCanselSE is set. As the action has already run,
  // an event it opened can silence its own click.
  if (!isPlaySe || (isEventCanselSE && IsEventBlockingInput())) return;
  SeList::Play(&SeList::buttonDefault);
}

void ButtonControllerChangeImage::Describe(Fields& fields) {
  ButtonController::Describe(fields);
  fields("changeSprite", changeSprite);
  fields("nowButtonIndex", nowButtonIndex);
}

void ButtonControllerChangeImage::DeriveClickButton() {
  if (changeSprite.empty()) return;
  // Wraps after the last sprite: with three sprites, index 2 is followed by 0.
  if (++nowButtonIndex >= std::ssize(changeSprite)) nowButtonIndex = 0;
  if (auto* image = GetComponent<Image>()) image->sprite = changeSprite.at(nowButtonIndex);
}

}  // namespace vellmoor
