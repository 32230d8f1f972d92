// The small sums that all battle rules share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace vellmoor {

inline constexpr int kWholePercent = 100;

inline float FromPercent(int percent) { return static_cast<float>(percent) / kWholePercent; }

/// One draw that succeeds `chance` times in a hundred. It is made even when the outcome is certain.
inline bool RollPercent(int chance) { return Random::Range(0, kWholePercent) < chance; }

inline int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// `value` times `rate`, truncated.
inline int Scaled(int value, float rate) { return ToInt(static_cast<float>(value) * rate); }

/// Truncated, and in whole numbers: in floats 30 % of 1000 would come out as 299.
inline int PercentOf(int percent, int whole) { return Saturate(std::int64_t{percent} * whole / kWholePercent); }

/// The bit of an element in an element mask.
inline int ElementBit(int element) {
  constexpr int kHighestBit = 31;
  return static_cast<int>(1u << (element & kHighestBit));
}

}  // namespace vellmoor
