/*
 * Drives a button's grow and shrink, its hold flags and its entries in the flash and key managers.
 * Pointer events and key focus both end in OnButtonEnter and OnButtonExit, which move State
 * between Normal and Big and start a single scale task. The mirror signs must be noted in OnCreate
 * before anything sets the scale, since SetScale multiplies by them. Hiding the button resets
 * hold, state and scale at once, and destroying it takes back the registrations.
 */
#include "framework/widgets/ButtonAnimation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/flash/ButtonFlashManager.h"
#include "framework/input/HardKeyManager.h"

namespace vellmoor {

void ButtonAnimation::Describe(Fields& fields) {
  ButtonController::Describe(fields);
  DescribeGroup(fields);
  fields("IsScale", IsScale);
  fields("EnterScale", EnterScale);
  fields("ExitScale", ExitScale);
  fields("EnterScaleTime", EnterScaleTime);
  fields("ExitScaleTime", ExitScaleTime);
  fields("IsEntryFlash", IsEntryFlash);
  fields("FlashKind", FlashKind);
  fields("IsList", IsList);
  fields("IsHold", IsHold);
}

void ButtonAnimation::OnCreate() {
  ButtonController::OnCreate();
  SelfButton = GetComponent<Button>();
  // Noted now, since a panel may hide the button, and so reset its scale, before its first frame.
  IsReverseX = GetNode().scale.x < 0 ? -1 : 1;
  IsReverseY = GetNode().scale.y < 0 ? -1 : 1;
}

// IsScale, IsList, IsHold and IsEntryFlash are read here to decide what is hooked up, so setting
// one later adds no listener or flash entry.
void ButtonAnimation::OnFirstFrame() {
  ButtonController::OnFirstFrame();
  ListenToPointer();
  if (IsEntryFlash) EntryFlashManager();
  EntryHardKeyGroup();
}

void ButtonAnimation::OnDisable() {
  SetHold(false);
  State = eButtonState::Normal;
  // Set directly, because a shrinking task could not run on the hidden node.
  SetScale(ExitScale, 0);
}

void ButtonAnimation::OnDestroy() {
  RemoveFlashManager(true);
  // The key manager is asked to drop the whole group, so the other buttons in it are affected too.
  RemoveHardKeyGroup();
}

void ButtonAnimation::ListenToPointer() {
  auto* trigger = GetComponent<EventTrigger>();
  if (!trigger) trigger = GetNode().AddComponent<EventTrigger>();
  const auto listen = [&](PointerPhase phase, auto handler) {
    // The handlers capture a bare this, so the reference is tested first in case the trigger
    // outlives the component.
    trigger->Add(phase, [self = Ref(this), handler](PointerEvent& event) {
      if (self) handler(event);
    });
  };
  if (IsScale) {
    listen(PointerPhase::Enter, [this](PointerEvent&) { OnButtonEnter(false); });
    listen(PointerPhase::Exit, [this](PointerEvent&) { OnButtonExit(false); });
  }
  if (IsList) {
    listen(PointerPhase::DragMayBegin, [this](PointerEvent& event) {
      if (InitializeDragAction) InitializeDragAction(event);
    });
  }
  if (IsHold) {
    listen(PointerPhase::Down, [this](PointerEvent&) { SetHold(true); });
    listen(PointerPhase::Up, [this](PointerEvent&) { SetHold(false); });
  }
}

// Growing and shrinking

void ButtonAnimation::OnButtonEnter(bool isFast) {
  // Only a button at rest can grow, so a pointer entering a button that already has the focus does
  // not restart the animation.
  if (!IsScale || State != eButtonState::Normal || !SelfButton || !SelfButton->interactable) return;
  State = eButtonState::Big;
  StartScaleChange(EnterScale, isFast ? 0 : EnterScaleTime);
}

void ButtonAnimation::OnButtonExit(bool isFast) {
  if (!IsScale || State != eButtonState::Big) return;
  State = eButtonState::Normal;
  // A finger that slides off the button ends the hold without waiting for the Up event.
  SetHold(false);
  StartScaleChange(ExitScale, isFast ? 0 : ExitScaleTime);
}

void ButtonAnimation::StartScaleChange(float scale, float time) {
  // The old task must stop first, or two tasks would write the scale in turn. The new one starts
  // from whatever size the button has reached.
  scaleTask.Stop();
  if (GetNode().IsActiveInHierarchy()) {
    scaleTask = StartTask(ChangeScaleAsync(scale, time));
  } else {
    SetScale(scale, 0);  // No task runs on a hidden node.
  }
}

Task ButtonAnimation::ChangeScaleAsync(float scale, float time) {
  // The size is taken without its sign, as SetScale puts the mirroring back. From 1 to 1.2 the
  // span is 0.2, and halfway through the time the scale is 1 + 0.2 * 0.5 = 1.1.
  const float start = std::abs(GetNode().scale.x), span = scale - start;
  // A time of 0 never enters the loop, so nothing is divided by it and the line after the loop
  // sets the final scale at once.
  for (const float end = Time::Game() + time; end > Time::Game();) {
    SetScale(start, span * (1 - (end - Time::Game()) / time));
    co_await NextFrame();
  }
  SetScale(start, span);
}

// A button mirrored in x at size 1.1 gets (-1.1, 1.1).
void ButtonAnimation::SetScale(float base, float add) { GetNode().scale = (base + add) * Vec2(IsReverseX, IsReverseY); }

// Registrations

void ButtonAnimation::EntryFlashManager() { EntryFlashManager({GetComponent<Image>()}); }

void ButtonAnimation::EntryFlashManager(const std::vector<Image*>& images) {
  // The flag makes repeated calls harmless: only the first adds the button until
  // RemoveFlashManager clears it. ButtonFeedback reads the same flag to tell a list's current
  // entry.
  if (std::exchange(IsFlashEntryed, true)) return;
  if (auto* flash = ButtonFlashManager::Find()) flash->AddButton(GetNode(), images, FlashKind);
}

void ButtonAnimation::RemoveFlashManager(bool isDestroy) {
  if (!std::exchange(IsFlashEntryed, false)) return;
  if (auto* flash = ButtonFlashManager::Find()) flash->RemoveButton(GetNode(), isDestroy);
}

void ButtonAnimation::EntryHardKeyGroup() {
  // MarkEntered stands before the test of keys, so it is called even when there is no manager.
  if (auto* keys = HardKeyManager::Find(); MarkEntered(true) && keys) keys->EntryButton(this);
}

void ButtonAnimation::RemoveHardKeyGroup() {
  if (auto* keys = HardKeyManager::Find(); MarkEntered(false) && keys) keys->RemoveButtonGroup(HardKeyGroup);
}

bool ButtonAnimation::IsSelectable() const {
  return GetNode().IsActiveInHierarchy() && SelfButton && SelfButton->interactable;
}

void ButtonAnimation::SetFocused(bool isFocused, bool isFast) {
  // Focus takes the same path as the pointer, so a disabled button does not grow under the keys
  // either.
  isFocused ? OnButtonEnter(isFast) : OnButtonExit(isFast);
}

}  // namespace vellmoor
