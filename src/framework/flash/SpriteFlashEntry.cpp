/*
 * Adds a list of images to ButtonFlashManager and takes them out again, with IsEntryed pairing the
 * two steps so that the lifecycle calls can overlap without registering twice.
 */
#include "framework/flash/SpriteFlashEntry.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/flash/ButtonFlashManager.h"

namespace vellmoor {

void SpriteFlashEntry::Describe(Fields& fields) {
  fields("IsEntryFlash", IsEntryFlash);
  fields("FlashKind", FlashKind);
  fields("EntryImageList", EntryImageList);
  fields("IsActiveEntry", IsActiveEntry);
}

void SpriteFlashEntry::OnEnable() {
  if (IsActiveEntry) EntryFlash();
}

void SpriteFlashEntry::OnDisable() {
  if (IsActiveEntry) RemoveFlash();
}

void SpriteFlashEntry::EntryFlash() {
  auto* flash = ButtonFlashManager::Find();
  // IsEntryed stays false on this return, so a later call can still register.
  if (!flash || IsEntryed || !IsEntryFlash || EntryImageList.empty()) return;
  IsEntryed = true;
  for (Image* image : EntryImageList) flash->AddImage(image, FlashKind);
}

void SpriteFlashEntry::RemoveFlash() {
  auto* flash = ButtonFlashManager::Find();
  // The flag is cleared even when the manager is already gone.
  if (!std::exchange(IsEntryed, false) || !flash) return;
  for (const Image* image : EntryImageList) flash->RemoveImage(image);
}

}  // namespace vellmoor
