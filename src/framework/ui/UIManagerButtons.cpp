/*
 * Turns button clicks into values that game code polls. SetButtonAction ties a click to Latch,
 * which chooses by action type the method that stores the value and raises its flag; the readers
 * lower that flag as they answer, so a press is normally seen once. The three flags are
 * independent, but ButtonGroup is shared and holds the group of the latest press of whatever type.
 */
#include "framework/ui/UIManager.h"

#include "engine/ui/Button.h"
#include "framework/widgets/ButtonController.h"

namespace vellmoor {

namespace {

// Rejects the values that the readers return for "nothing latched": a negative number, or the id
// None. Latched, they could not be told from no press.
bool HasValueToLatch(const ButtonController& button) {
  switch (button.actionType) {
    case eButtonType::Select:
    case eButtonType::List: return button.selectNumber >= 0;
    case eButtonType::Unique: return button.uniqueType != eButtonUniquType::None;
    default: return button.actionType != eButtonType::Default;
  }
}

}  // namespace

void UIManager::SetButtonAction(ButtonController* button) {
  if (!HasValueToLatch(*button)) {
    // Latch ignores Default, so a click hooked by an earlier call also stops latching.
    button->actionType = eButtonType::Default;
    return;
  }
  // Read at the click: a recycled list node stands for one entry after another.
  button->SetButtonEvent([ui = Ref(this), button] {
    if (ui) ui->Latch(*button);
  });
}

void UIManager::Latch(const ButtonController& button) {
  switch (button.actionType) {
    case eButtonType::Default: return;
    case eButtonType::Yes: return ButtonActionYes(button.groupNumber);
    case eButtonType::No: return ButtonActionNo(button.groupNumber);
    case eButtonType::Unique: return ButtonActionUnique(button.uniqueType, button.groupNumber);
    // The node is recorded in addition to the number. A plain Select press leaves the node of the
    // last list press in place.
    case eButtonType::List: ButtonSelectListObject = &button.GetNode(); [[fallthrough]];
    case eButtonType::Select: return ButtonActionSelect(button.selectNumber, button.groupNumber);
  }
}

void UIManager::LatchYesNo(bool answer, int group) {
  ButtonGroup = group;
  IsInputYesNo = true;
  IsButtonYesNo = answer;
}

void UIManager::ButtonActionSelect(int number, int group) {
  ButtonGroup = group;
  IsInputSelect = true;
  ButtonSelectNumber = number;
}

void UIManager::ButtonActionUnique(eButtonUniquType id, int group) {
  ButtonGroup = group;
  IsInputUnique = true;
  ButtonUniquType = id;
}

std::optional<bool> UIManager::IsButtonEventYesNo() {
  if (!std::exchange(IsInputYesNo, false)) return std::nullopt;
  return IsButtonYesNo;
}

int UIManager::GetButtonEventSelect() { return std::exchange(IsInputSelect, false) ? ButtonSelectNumber : -1; }

eButtonUniquType UIManager::GetButtonEventUnique() {
  return std::exchange(IsInputUnique, false) ? ButtonUniquType : eButtonUniquType::None;
}

bool UIManager::IsButtonEventUnique(eButtonUniquType id, bool isInit, bool isAfterInit) {
  // Compared before the flag is lowered, so the answer is still right when this same call consumes
  // the press.
  const bool isLatched = IsInputUnique && ButtonUniquType == id;
  if (isInit || (isAfterInit && isLatched)) IsInputUnique = false;
  return isLatched;
}

// ButtonGroup, IsButtonYesNo and ButtonSelectListObject keep their last values; the yes/no answer
// is not read while its flag is down.
void UIManager::InitButton() {
  IsInputYesNo = IsInputSelect = IsInputUnique = false;
  ButtonSelectNumber = -1;
  ButtonUniquType = eButtonUniquType::None;
}

void UIManager::SetUIButtonActive(eUIKind kind, eButtonUniquType id, bool isActive) {
  const Node* panel = GetUINode(kind);
  if (!panel) return;
  for (Node* child : panel->Children()) {
    const auto* button = child->GetComponent<ButtonController>();
    if (button && button->actionType == eButtonType::Unique && button->uniqueType == id) child->SetActive(isActive);
  }
}

void UIManager::SetSelectButtonAllActive(eUIKind kind) {
  const Node* panel = GetUINode(kind);
  if (!panel) return;
  for (Button* button : panel->GetComponentsInChildren<Button>()) button->interactable = true;
}

}  // namespace vellmoor
