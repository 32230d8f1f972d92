#pragma once

#include "engine/core/Math.h"

namespace vellmoor {

/// The side of a chip in world units.
inline constexpr float kChipSize = 0.24f;
inline constexpr float kHalfChip = 0.12f;

/// A cell of the map. Rows grow downward, while the world's y grows upward.
struct Chip {
  int x = 0;
  int y = 0;
  bool operator==(const Chip&) const = default;
};

inline Vec3 ChipCenter(Chip chip, float z = 0) {
  return {kChipSize * chip.x + kHalfChip, -(kChipSize * chip.y + kHalfChip), z};
}

inline Chip ChipOf(Vec3 position) { return {ToInt(position.x / kChipSize), ToInt(-position.y / kChipSize)}; }

/// The centre of the chip that holds `position`, at the same depth.
inline Vec3 SnapToChip(Vec3 position) { return ChipCenter(ChipOf(position), position.z); }

}  // namespace vellmoor
