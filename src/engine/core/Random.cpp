/*
 * Draws integers and floats from one shared Mersenne Twister. Scripted values, while some are
 * left, are handed out first, whatever the range asked for, and do not advance the generator.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <random>

#include "engine/core/Math.h"

namespace vellmoor {
namespace {

// The standard fixes this generator's output but not its distributions', so the ranges are cut here.
std::mt19937 generator;
std::deque<double> scripted;

std::optional<double> TakeScripted() {
  if (scripted.empty()) return std::nullopt;
  const double draw = scripted.front();
  scripted.pop_front();
  return draw;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
  generator.seed(seed);
  scripted.clear();
}

int Random::Range(int low, int high) {
  if (const auto draw = TakeScripted()) return static_cast<int>(*draw);
  if (high <= low) return low;
  // Taken in 64 bits, because the distance between two ints can exceed an int. The top half of the
  // product is the offset: with a span of 6, a draw of 0x80000000 gives 3 and the largest draw
  // gives 5.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(generator() * span >> 32));
}

float Random::Range(float low, float high) {
  if (const auto draw = TakeScripted()) return static_cast<float>(*draw);
  constexpr float kLargest24Bits = 0xFFFFFF;
  // A float holds 24 bits exactly, so the largest draw divides to exactly 1 and can reach `high`.
  const float draw = Lerp(low, high, static_cast<float>(generator() >> 8) / kLargest24Bits);
  // Rounding in the interpolation may overshoot an end; the bounds are sorted because `low` may be
  // the larger.
  return std::clamp(draw, std::min(low, high), std::max(low, high));
}

void Random::Script(std::vector<double> draws) { scripted.assign(draws.begin(), draws.end()); }
std::size_t Random::ScriptedDrawsLeft() { return scripted.size(); }

}  // namespace vellmoor
