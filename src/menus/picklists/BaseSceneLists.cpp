// What the scenes' lists share: reading a choice, moving the highlight, and closing on a tap outside.
#include <algorithm>

#include "engine/core/Time.h"
#include "framework/input/TouchManager.h"
#include "framework/scene/BaseScene.h"
#include "framework/widgets/ButtonAnimation.h"
#include "menus/MenuSupport.h"
#include "menus/lists/ScrollController.h"

namespace vellmoor {

using namespace menus;

namespace {

/// The tap that opens a list must not close it.
constexpr float kOutsideTapGuard = 0.15f;

void StartFlash(ButtonAnimation& button, BaseScene::ImageChooser chooser) {
  if (chooser) {
    button.EntryFlashManager(chooser(button));
  } else {
    button.EntryFlashManager();
  }
}

// A confirms the current entry by returning its id again, while a moved focus returns the new one.
// With 5 selected and the focus on 7 the result is 7; with nothing new it is -1.
int ReadKeyChoice(const ScrollController& list, int currentID) {
  if (!list.HasKeyFocus()) return -1;
  if (PressedA()) return currentID;
  const int focused = Keys().GetGroupButtonSelNumber();
  return focused != currentID ? focused : -1;
}

}  // namespace

int BaseScene::ReadListChoice(ScrollController& list, int currentID) {
  const int tapped = Ui().GetButtonEventSelect();
  // A key choice goes before a tap made in the same turn.
  if (const int chosen = ReadKeyChoice(list, currentID); chosen >= 0) return chosen;
  // Brings the key focus along, or the next turn would take the old focus for a new choice.
  if (tapped >= 0) list.FocusEntry(tapped);
  return tapped;
}

void BaseScene::SetListSelectImageData(ScrollController& list, int newID, int oldID, ImageChooser chooser) {
  list.NowSelectID = newID;
  // Either id may be -1 or have no button in the list, and then that half is skipped.
  if (ButtonAnimation* old = oldID != -1 ? list.FindButton(oldID) : nullptr) old->RemoveFlashManager(false);
  if (ButtonAnimation* next = newID != -1 ? list.FindButton(newID) : nullptr) StartFlash(*next, chooser);
}

// An empty list gives -1, the same value that stands for no selection.
int BaseScene::SetInitListStartSelect(ScrollController& list, ImageChooser chooser) {
  Node* first = list.GetStartNodeObject();
  if (!first) return -1;
  auto& button = Part<ButtonAnimation>(*first, ".");
  StartFlash(button, chooser);
  Ui().ButtonSelectListObject = first;
  return button.selectNumber;
}

void BaseScene::SetListRect(int index, const Node& panel) {
  listRect.at(index) = panel.WorldRect();
  // Each zone set restarts the guard. For a list opened at 10.0, taps before 10.15 do not count as
  // outside.
  ListRectWait = Time::Game() + kOutsideTapGuard;
}

bool BaseScene::IsCheckListRect() const {
  constexpr auto kClicked = TouchManager::eTouchState::Clicked;
  TouchManager& touch = *TouchManager::Instance();
  if (ListRectWait > Time::Game() || !touch.GetTouch(kClicked)) return false;
  // The tap must miss every zone; hitting a single one keeps the list open.
  return std::ranges::none_of(listRect, [&](const Rect& zone) { return touch.GetTouch(kClicked, zone); });
}

}  // namespace vellmoor
