#pragma once

#include "engine/core/Math.h"

namespace vellmoor {

class Fields;

/// A rectangle counted in chips, around its owner. It is stored as it applies to an owner facing down.
struct ExRect {
  constexpr ExRect() = default;
  /// The margins come first.
  constexpr ExRect(int x, int y, int w, int h) : sizeW(w), sizeH(h), marginX(x), marginY(y) {}

  void Set(int x, int y, int w, int h) { *this = ExRect(x, y, w, h); }
  /// The rectangle turned to a facing; anything but up, down and left counts as right.
  ExRect Get(Vec2 direction) const;
  bool IsEmpty() const { return sizeW == 0 || sizeH == 0; }

  void Describe(Fields& fields);
  bool operator==(const ExRect&) const = default;

  int sizeW = 0;
  int sizeH = 0;
  int marginX = 0;  ///< Of the centre, to the right.
  int marginY = 0;  ///< Of the centre, upward.
};

}  // namespace vellmoor
