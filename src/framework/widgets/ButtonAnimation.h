// The usual button: it grows under a finger or the key focus, pulses, and can tell that it is held down.
#pragma once

#include <utility>

#include "framework/flash/eFlashKind.h"
#include "framework/input/FocusEntry.h"
#include "framework/widgets/ButtonController.h"

namespace vellmoor {

class Button;
class Image;
struct PointerEvent;

class ButtonAnimation : public ButtonController, public FocusEntry {
 public:
  enum class eButtonState { Normal, Big };

  void OnButtonEnter(bool isFast);
  void OnButtonExit(bool isFast);
  /// Keeps a mirrored button mirrored.
  void SetScale(float base, float add);

  void SetHold(bool isHeld) { IsHolding = IsHoldInit = isHeld; }
  /// True once for each press.
  bool IsCheckHoldInit() { return std::exchange(IsHoldInit, false); }
  bool IsCheckHolding() const { return IsHolding; }

  void EntryFlashManager();
  void EntryFlashManager(const std::vector<Image*>& images);
  void RemoveFlashManager(bool isDestroy);
  void EntryHardKeyGroup();
  /// Takes the whole group away, not only this button.
  void RemoveHardKeyGroup();

  bool IsSelectable() const override;
  void SetFocused(bool isFocused, bool isFast) override;
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  eButtonState State = eButtonState::Normal;
  bool IsScale = true;
  float EnterScale = 1.2f, ExitScale = 1;
  float EnterScaleTime = 0.05f, ExitScaleTime = 0.05f;
  /// -1 on a mirrored axis.
  int IsReverseX = 1, IsReverseY = 1;

  bool IsEntryFlash = true;
  eFlashKind FlashKind = eFlashKind::Default;
  bool IsFlashEntryed = false;

  Ref<Button> SelfButton;
  /// A node of a scroll list, which sets the action so that a drag begun on the button scrolls the list.
  bool IsList = false;
  std::function<void(PointerEvent&)> InitializeDragAction;
  bool IsHold = false;
  bool IsHolding = false, IsHoldInit = false;

 private:
  void ListenToPointer();
  void StartScaleChange(float scale, float time);
  Task ChangeScaleAsync(float scale, float time);

  TaskHandle scaleTask;
};

}  // namespace vellmoor
