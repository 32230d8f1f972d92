// Pictures in the interface.
#pragma once

#include "engine/ui/Graphic.h"

namespace vellmoor {

enum class FillFrom { Left, Right, Bottom, Top };

/// Stretches a sprite over the node's rectangle; without a sprite, the plain colour.
class Image : public Graphic {
 public:
  /// Makes the node as large as the sprite, a unit a pixel.
  void SetNativeSize();

  void Describe(Fields& fields) override;
  void Draw(DrawList& list, const Placement& placement) override;

  SpritePtr sprite;
  /// Pixels at the sprite's sides that keep their size (nine slices).
  Insets border;
  /// The share that is shown, 0..1, counted from one side.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
  /// Fits the sprite inside the rectangle, at the node's pivot, without distorting it.
  bool preserveAspect = false;
  /// Without a sprite, draw nothing in place of the plain colour.
  bool hideWhenEmpty = false;
  Tint tint = Tint::Multiply;
};

/// Covers its rectangle in its colour, the dark parts of a mask picture first.
class MaskedCover : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list, const Placement& placement) override;

  /// A small grey picture under Images/ (some 256 pixels wide). Empty: an even fade.
  std::string mask;
  /// 0 shows nothing, 1 covers everything.
  float coverage = 0;

 private:
  void Repaint();

  std::string loadedMask;
  Bitmap shape;
  TexturePtr texture;
  float paintedCoverage = -1;
};

}  // namespace vellmoor
