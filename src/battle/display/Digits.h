// Numbers are drawn a picture a digit.
#pragma once

#include <vector>

namespace vellmoor {

/// The decimal digits, least significant first; none for a negative number.
inline std::vector<int> DigitsOf(int number) {
  constexpr int kBase = 10;
  if (number == 0) return {0};
  std::vector<int> digits;
  for (; number > 0; number /= kBase) digits.push_back(number % kBase);
  return digits;
}

}  // namespace vellmoor
