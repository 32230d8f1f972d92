/*
 * Registers a highlight image with its focus group and, if asked, with the flash manager; from
 * then on SetFocused shows or hides it. OnCreate settles SelfImage before the first frame uses it,
 * and OnDestroy ends both registrations.
 */
#include "framework/input/HKImageEntry.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/flash/ButtonFlashManager.h"
#include "framework/input/HardKeyManager.h"

namespace vellmoor {

void HKImageEntry::Describe(Fields& fields) {
  DescribeGroup(fields);
  fields("SelfImage", SelfImage);
  fields("IsEntryFlash", IsEntryFlash);
  fields("FlashKind", FlashKind);
}

void HKImageEntry::OnCreate() {
  if (!SelfImage) SelfImage = GetComponent<Image>();
}

void HKImageEntry::OnFirstFrame() {
  EntryHardKeyGroup();
  if (IsEntryFlash) EntryFlashManager();
  // The image stays hidden until a focus call shows it.
  OnImageExit();
  if (SelfImage) SelfImage->takesTouches = false;
}

void HKImageEntry::OnDestroy() {
  RemoveFlashManager();
  RemoveHardKeyGroup();
}

void HKImageEntry::EntryHardKeyGroup() {
  // MarkEntered comes first in the condition, so the flag changes even when there is no manager.
  if (auto* keys = HardKeyManager::Find(); MarkEntered(true) && keys) keys->EntryImage(this);
}

void HKImageEntry::RemoveHardKeyGroup() {
  if (auto* keys = HardKeyManager::Find(); MarkEntered(false) && keys) keys->RemoveImageGroup(HardKeyGroup);
}

void HKImageEntry::EntryFlashManager() {
  if (std::exchange(IsFlashEntryed, true)) return;
  if (auto* flash = ButtonFlashManager::Find()) flash->AddImage(SelfImage, FlashKind);
}

void HKImageEntry::RemoveFlashManager() {
  if (!std::exchange(IsFlashEntryed, false)) return;
  if (auto* flash = ButtonFlashManager::Find()) flash->RemoveImage(SelfImage);
}

void HKImageEntry::OnImageEnter() {
  if (SelfImage) SelfImage->SetEnabled(true);
}

void HKImageEntry::OnImageExit() {
  if (SelfImage) SelfImage->SetEnabled(false);
}

// Showing and hiding are immediate, so the speed argument goes unused.
void HKImageEntry::SetFocused(bool isFocused, bool) { isFocused ? OnImageEnter() : OnImageExit(); }

}  // namespace vellmoor
