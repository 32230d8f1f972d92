/*
 * Does the arithmetic behind vectors, rectangles, transforms and curves, with a defined result for
 * degenerate input such as NaN, zero lengths and flattened transforms. The Vec2 forms go through
 * the Vec3 ones with z at 0, so both share the same tolerances.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellmoor {
namespace {

constexpr float kEqualSquaredDistance = 1e-10f;
constexpr float kShortestDirection = 1e-5f;

}  // namespace

int ToInt(float value) {
  // This is 2 to the 31st, which a float holds exactly; the largest int would round up to it.
  // Hence the test with >=, as casting a value out of range is undefined.
  constexpr float kLimit = 2147483648.f;
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return std::numeric_limits<int>::max();
  if (value <= -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

float Length(Vec2 v) { return Length(Vec3(v, 0)); }
float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }
Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kShortestDirection ? v / length : Vec3();
}

bool Equal(Vec2 a, Vec2 b) { return Equal(Vec3(a, 0), Vec3(b, 0)); }
bool Equal(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < kEqualSquaredDistance;
}

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Rect Rect::Intersection(const Rect& o) const {
  const float left = std::max(x, o.x), bottom = std::max(y, o.y);
  // Rectangles that lie apart get size 0 instead of a negative one: spans 0..10 and 20..30 give 10
  // - 20, raised to 0.
  return {left, bottom, std::max(0.f, std::min(XMax(), o.XMax()) - left),
          std::max(0.f, std::min(YMax(), o.YMax()) - bottom)};
}

Rect Rect::Between(Vec2 a, Vec2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Affine Affine::From(Vec2 position, Vec2 scale, float degrees) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(degrees * kPi / 180), cosine = std::cos(degrees * kPi / 180);
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::operator()(const Rect& rect) const {
  const Vec2 across = xAxis * (rect.width / 2), up = yAxis * (rect.height / 2);
  // Adding the absolute parts of both half sides reaches the furthest corner at any angle. A 2 by
  // 2 square turned by 45 degrees has a reach of about 1.41 each way.
  const Vec2 reach(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
  const Vec2 center = (*this)(rect.Center());
  return Rect::Between(center - reach, center + reach);
}

Affine Affine::operator*(const Affine& inner) const {
  // The inner axes are directions and take no offset; the inner origin is a point and goes through
  // the whole transform.
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          (*this)(inner.origin)};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (determinant == 0) return {{}, {}, Vec2(1e9f)};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
  // The inverse's origin is still zero here, so this call applies its axes alone.
  inverse.origin = -inverse(origin);
  return inverse;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The keys must be in ascending order of time. Of two keys at the same time the later one counts
  // from that moment on, which makes a jump.
  const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
  if (next == keys.begin()) return keys.front().y;
  if (next == keys.end()) return keys.back().y;
  const Vec2 previous = *(next - 1);
  // With keys (0, 0) and (2, 10), time 0.5 is a quarter of the way and gives 2.5.
  return Lerp(previous.y, next->y, Progress(time - previous.x, next->x - previous.x));
}

}  // namespace vellmoor
