// The game's one source of chance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vellmoor {

class Random {
 public:
  /// Also drops any scripted draws.
  static void Seed(std::uint32_t seed);
  /// From `low` up to but not including `high`; an empty range gives `low`.
  static int Range(int low, int high);
  /// From `low` to `high`, both included.
  static float Range(float low, float high);

  /// The next draws of either kind return exactly these values, in order. For tests.
  static void Script(std::vector<double> draws);
  static std::size_t ScriptedDrawsLeft();
};

}  // namespace vellmoor
