// Pulses registered buttons and images, all of one kind in step. The colours are meant for the doubling tint.
#pragma once

#include <vector>

#include "framework/core/SingletonComponent.h"
#include "framework/flash/FlashProcClass.h"
#include "framework/flash/eFlashKind.h"

namespace vellmoor {

class Button;
class Image;

/// The generators, and the images that pulse on their own.
class SpriteFlashManager {
 public:
  void AddImage(Image* image, eFlashKind kind);
  void RemoveImage(const Image* image);
  virtual void ListClear() { ImageList.clear(); }
  void SetImageColor();
  void SetImageColor(const Image* image);
  void UpdateFlash();

  /// One for each `eFlashKind`.
  std::vector<FlashProcClass> FlashCtrl{3};

 protected:
  ~SpriteFlashManager() = default;
  const FlashProcClass& Generator(eFlashKind kind) const { return FlashCtrl.at(static_cast<int>(kind)); }

 private:
  struct ImageEntry {
    Ref<Image> image;
    eFlashKind kind;
  };

  std::vector<ImageEntry> ImageList;
};

/// Nothing pulses, lone images included, while no button is registered.
class ButtonFlashManager : public SingletonComponent<ButtonFlashManager>, public SpriteFlashManager {
 public:
  /// The node's button, with the node's own image or the given ones.
  void AddButton(Node& object, eFlashKind kind);
  void AddButton(Node& object, const std::vector<Image*>& images, eFlashKind kind);
  /// A button that is registered already only gains the images.
  void AddButton(Button* button, Image* image, eFlashKind kind) { AddButton(button, std::vector{image}, kind); }
  void AddButton(Button* button, const std::vector<Image*>& images, eFlashKind kind);
  /// Unless `isDestroy`, the images get their resting colour back.
  void RemoveButton(Node& object, bool isDestroy);
  /// Switched off, the button keeps the colour it has.
  void SetFlashEnable(const Button* button, bool isActive);
  void ListClear() override;

  void Describe(Fields& fields) override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  struct ButtonEntry {
    void Paint(Color color) const;

    Ref<Button> button;
    eFlashKind kind;
    std::vector<Ref<Image>> images;
    bool isFlashEnable = true;
  };

  std::vector<ButtonEntry>::iterator FindButton(const Button* button);

  std::vector<ButtonEntry> ButtonList;
};

}  // namespace vellmoor
