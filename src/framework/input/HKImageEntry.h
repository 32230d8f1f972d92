// A highlight image, such as the frame around a menu row, that is shown while the key focus rests on it.
#pragma once

#include "engine/core/Component.h"
#include "framework/flash/eFlashKind.h"
#include "framework/input/FocusEntry.h"

namespace vellmoor {

class Image;

class HKImageEntry : public Component, public FocusEntry {
 public:
  void EntryHardKeyGroup();
  /// Takes the whole group away, not only this entry.
  void RemoveHardKeyGroup();
  void EntryFlashManager();
  void RemoveFlashManager();
  void OnImageEnter();
  void OnImageExit();

  bool IsSelectable() const override { return GetNode().IsActiveInHierarchy(); }
  void SetFocused(bool isFocused, bool isFast) override;
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  /// The image on the same node unless set.
  Ref<Image> SelfImage;
  bool IsEntryFlash = false;
  eFlashKind FlashKind = eFlashKind::Default;
  bool IsFlashEntryed = false;
};

}  // namespace vellmoor
