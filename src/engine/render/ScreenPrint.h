// A fingerprint of what a frame draws on each patch of the screen. Comparing two tells which parts need repainting.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace vellmoor {

class ScreenPrint {
 public:
  /// Differs from every real print everywhere.
  ScreenPrint() = default;
  ScreenPrint(const DrawList& list, int width, int height);

  /// A few rectangles that hold all the changes and do not overlap, in screen pixels from the bottom left.
  std::vector<Rect> ChangesSince(const ScreenPrint& earlier) const;

 private:
  static constexpr int kPatchSize = 32;

  void Stamp(const Rect& area, std::uint64_t mark);

  int columns = 0, rows = 0;
  std::vector<std::uint64_t> patches;
};

}  // namespace vellmoor
