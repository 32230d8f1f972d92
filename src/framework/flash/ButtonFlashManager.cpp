/*
 * Copies the present colour of shared pulse generators into registered images, once a frame. Lone
 * images and buttons with their images are kept in two lists, and an entry's kind picks its
 * generator. The generators restart on the first frame; after that, OnFrame advances them before
 * it paints either list. Adding an image also sets its tint, which removal leaves in place.
 */
#include "framework/flash/ButtonFlashManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vellmoor {

namespace {

/// Lets the pulse brighten the picture as well as darken it.
void MakePulsing(Image& image, const FlashProcClass& generator) {
  // With the doubling tint, a channel of 0.5 leaves the picture as it is (0.5 * 2 = 1), and 0.25
  // halves it.
  image.tint = Tint::Double;
  image.color = generator.DefaultColor;
}

}  // namespace

void SpriteFlashManager::AddImage(Image* image, eFlashKind kind) {
  if (!image) return;
  MakePulsing(*image, Generator(kind));
  ImageList.push_back({image, kind});
}

void SpriteFlashManager::RemoveImage(const Image* image) {
  // An image that is already gone reads as null, and is matched by null.
  const auto found = std::ranges::find_if(ImageList, [&](const ImageEntry& entry) { return entry.image == image; });
  // Only the first match goes, so an image added twice has to be removed twice.
  if (found != ImageList.end()) ImageList.erase(found);
}

void SpriteFlashManager::SetImageColor() {
  for (const auto& [image, kind] : ImageList)
    if (image) image->color = Generator(kind).NowColor;
}

void SpriteFlashManager::SetImageColor(const Image* only) {
  for (const auto& [image, kind] : ImageList)
    if (image && image == only) image->color = Generator(kind).NowColor;
}

void SpriteFlashManager::UpdateFlash() {
  for (FlashProcClass& generator : FlashCtrl) generator.Step(Time::Delta());
}

void ButtonFlashManager::ButtonEntry::Paint(Color color) const {
  for (const auto& image : images)
    if (image) image->color = color;
}

void ButtonFlashManager::Describe(Fields& fields) { fields("FlashCtrl", FlashCtrl); }

void ButtonFlashManager::OnFirstFrame() {
  for (FlashProcClass& generator : FlashCtrl) generator.Restart();
}

void ButtonFlashManager::OnFrame() {
  // Buttons that are gone leave first: the loop below dereferences entry.button unchecked, and a
  // list of nothing but dead entries must count as empty.
  std::erase_if(ButtonList, [](const ButtonEntry& entry) { return !entry.button; });
  if (ButtonList.empty()) return;
  UpdateFlash();
  SetImageColor();
  for (const ButtonEntry& entry : ButtonList) {
    const FlashProcClass& generator = Generator(entry.kind);
    // A button that is not interactable rests while its generator runs on, so it rejoins the
    // others in step.
    if (entry.isFlashEnable) entry.Paint(entry.button->interactable ? generator.NowColor : generator.DefaultColor);
  }
}

std::vector<ButtonFlashManager::ButtonEntry>::iterator ButtonFlashManager::FindButton(const Button* button) {
  return std::ranges::find_if(ButtonList, [&](const ButtonEntry& entry) { return entry.button == button; });
}

void ButtonFlashManager::AddButton(Node& object, eFlashKind kind) {
  AddButton(object.GetComponent<Button>(), object.GetComponent<Image>(), kind);
}

void ButtonFlashManager::AddButton(Node& object, const std::vector<Image*>& images, eFlashKind kind) {
  AddButton(object.GetComponent<Button>(), images, kind);
}

void ButtonFlashManager::AddButton(Button* button, const std::vector<Image*>& images, eFlashKind kind) {
  if (!button) return;
  auto entry = FindButton(button);
  if (entry == ButtonList.end()) entry = ButtonList.insert(entry, {button, kind, {}});
  for (Image* image : images) {
    if (!image) continue;
    // The entry's kind counts, not the argument: a button first added as Default and added again
    // with Fast keeps pulsing as Default.
    MakePulsing(*image, Generator(entry->kind));
    entry->images.push_back(image);
  }
}

void ButtonFlashManager::RemoveButton(Node& object, bool isDestroy) {
  const auto entry = FindButton(object.GetComponent<Button>());
  if (entry == ButtonList.end()) return;
  if (!isDestroy) entry->Paint(Generator(entry->kind).DefaultColor);
  ButtonList.erase(entry);
}

void ButtonFlashManager::SetFlashEnable(const Button* button, bool isActive) {
  if (const auto entry = FindButton(button); entry != ButtonList.end()) entry->isFlashEnable = isActive;
}

void ButtonFlashManager::ListClear() {
  SpriteFlashManager::ListClear();
  ButtonList.clear();
}

}  // namespace vellmoor
