/*
 * Opens a choice window, reads a pick each frame and closes it again. SelectSet checks the
 * request, fills and places the buttons, and gives the keys their group; SelectProc then polls
 * ReadPick and the time-out until there is an answer. IsProc marks an open choice, and IsEvent one
 * whose pick goes back to a script through the jump number. TimeWaitOn and SameOn arm one-shot
 * flags that SelectProc uses up.
 */
#include "framework/widgets/SelectController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/input/HardKeyManager.h"
#include "framework/ui/UIManager.h"
#include "framework/util/IsIndexOf.h"
#include "framework/widgets/ButtonAnimation.h"

namespace vellmoor {

namespace {

constexpr int kFewestChoices = 2, kChoicesAtRest = 3;
constexpr float kTextPadding = 40, kNarrowestButton = 175;
constexpr int kNoPick = -1;

/// Right and up go back a choice; left and down go on.
void MoveFocus(HardKeyManager& keys) {
  using enum eHardKeyKind;
  // Only one step is taken per call, and the backward directions win when both are pressed.
  if (keys.GetInputAxis(L_AxisR) || keys.GetInputAxis(L_AxisU)) {
    keys.MoveGroup(-1, HardKeyManager::GROUP_KIND_BUTTON);
  } else if (keys.GetInputAxis(L_AxisL) || keys.GetInputAxis(L_AxisD)) {
    keys.MoveGroup(1, HardKeyManager::GROUP_KIND_BUTTON);
  }
}

}  // namespace

void SelectController::SelPosSetting::Describe(Fields& fields) { fields("SelPos", SelPos); }

void SelectController::Describe(Fields& fields) {
  fields("ButtonList", ButtonList);
  fields("PositionSetting", PositionSetting);
  fields("TextSetting", TextSetting);
}

void SelectController::OnCreate() {
  // Until the first choice the buttons lie hidden in the layout for three; without such a layout
  // they keep their own places.
  const auto* layout = LayoutFor(kChoicesAtRest);
  for (int i = 0; i < std::ssize(ButtonList); ++i) {
    SetButtonActive(i, false);
    if (layout && i < std::ssize(*layout)) GetRectList(i)->SetAnchoredPosition((*layout)[i]);
    if (i < std::ssize(TextSetting)) GetTextList(i)->text = TextSetting[i];
  }
}

Node* SelectController::GetRectList(int index) const {
  return IsIndexOf(index, ButtonList) ? &ButtonList[index]->GetNode() : nullptr;
}

Text* SelectController::GetTextList(int index) const {
  const Node* button = GetRectList(index);
  return button ? button->GetComponentInChildren<Text>(true) : nullptr;
}

void SelectController::SetButtonActive(int index, bool isActive) {
  if (Node* button = GetRectList(index)) button->SetActive(isActive);
}

const std::vector<Vec2>* SelectController::LayoutFor(int count) const {
  // The layouts start at two choices, so three choices use PositionSetting[1].
  const int index = count - kFewestChoices;
  if (!IsIndexOf(index, PositionSetting) || count > std::ssize(ButtonList)) return nullptr;
  const auto& places = PositionSetting[index].SelPos;
  // A layout must have a place for each choice, and may have more.
  return count <= std::ssize(places) ? &places : nullptr;
}

bool SelectController::SelectSet(int count, const std::vector<std::string>& texts,
                                 const std::vector<bool>& interactables, int defNumber, bool isEvent) {
  const auto* layout = LayoutFor(count);
  // Everything is checked before the first button is touched, so a refused call leaves the window
  // as it was. SelectSet can then index the lists up to count without further tests.
  if (!layout || count > std::ssize(texts) || count > std::ssize(interactables)) {
    Log::Error("The choice window cannot show {} choices", count);
    return false;
  }
  // Buttons beyond the count are hidden, as an earlier choice may have used them.
  for (int i = 0; i < std::ssize(ButtonList); ++i) SetButtonActive(i, i < count);
  for (int i = 0; i < count; ++i) {
    Node& button = *GetRectList(i);
    Text& label = *GetTextList(i);
    ButtonList[i]->interactable = interactables[i];
    label.text = texts[i];
    button.SetAnchoredPosition((*layout)[i]);
    // Measured after the new text is set. A label of 100 would give 140 and is widened to 175,
    // while one of 200 gives 240.
    button.SetSize({std::max(label.PreferredWidth() + kTextPadding, kNarrowestButton), button.Size().y});
    // A button shown for the first time would join its group too late to be the default.
    if (auto* animation = button.GetComponent<ButtonAnimation>()) animation->EntryHardKeyGroup();
  }
  IsProc = true;
  IsEvent = isEvent;
  DefSelNumber = defNumber;
  MaxNumber = count;
  UIManager::Instance()->SetUIActive(eUIKind::Canvas_Select, true);
  // The group is chosen after the buttons have been entered, so that the default can receive the
  // focus.
  HardKeyManager::Instance()->SetGroup(eHardKeyButtonKind::Common_Select, defNumber);
  return true;
}

// The time runs from this call, not from the opening of the window, and SelectSet does not reset
// it.
void SelectController::TimeWaitOn(float time) {
  IsTimeWait = true;
  TimeWaitSet = time;
  TimeWaitEnd = Time::Game() + time;
}

// Key A comes before key B, and both before a tap. The focus moves first, so A pressed in the same
// frame takes the newly focused button.
int SelectController::ReadPick() const {
  const int tapped = UIManager::Instance()->GetButtonEventSelect();
  HardKeyManager& keys = *HardKeyManager::Instance();
  MoveFocus(keys);
  if (keys.GetInputKey(eHardKeyKind::A)) return keys.GetGroupButtonSelNumber();
  // B stands for the last choice: with three choices it picks index 2.
  return keys.GetInputKey(eHardKeyKind::B) ? MaxNumber - 1 : tapped;
}

bool SelectController::SelectProc(int& jump) {
  if (!IsProc) return false;
  int pick = ReadPick();
  // Once the time is up the default replaces even a pick made in this frame. A default of -1
  // counts as no pick and leaves the window open, with the time-out spent.
  if (IsTimeWait && Time::Game() > TimeWaitEnd) {
    IsTimeWait = false;
    pick = DefSelNumber;
  }
  // A choice that is not a script's gives false even while it waits, so its caller must ask
  // IsCheckProc whether it is still open.
  if (pick == kNoPick) return IsEvent;

  // IsSame is used up only by a script's pick, since the test of IsEvent comes first; other
  // choices leave both it and jump untouched.
  if (IsEvent && !std::exchange(IsSame, false)) jump = pick;
  // A time-out left armed would answer the next choice.
  IsProc = IsEvent = IsTimeWait = false;
  UIManager::Instance()->SetUIActive(eUIKind::Canvas_Select, false);
  return false;
}

}  // namespace vellmoor
